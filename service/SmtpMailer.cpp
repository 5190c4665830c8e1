/*
 * Builds a plain-text mail and passes it to an SMTP relay in one blocking libcurl transfer. send()
 * turns away header values with line breaks, has message() lay out the text and lets libcurl pull
 * it through readCallback(). Every call sets up and frees its own handle, so no connection is kept
 * between mails. A failed transfer comes back as false, without the reason.
 */
#include "service/SmtpMailer.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <mutex>

#include <curl/curl.h>

namespace service {

namespace {

// A CR or LF inside a header value would end its line and turn the rest into further headers.
bool headerSafe(const std::string& v) {
    return v.find_first_of("\r\n") == std::string::npos;
}

// The message handed to libcurl piece by piece.
struct Upload {
    // Only a reference, so the text must outlive the transfer.
    const std::string& data;
    std::size_t offset = 0;
};

std::size_t readCallback(char* buffer, std::size_t size, std::size_t count, void* user) {
    auto* up = static_cast<Upload*>(user);
    // With 10 bytes left and room for 4, the calls return 4, 4, 2 and then 0, which tells libcurl
    // the message is complete.
    const std::size_t n = std::min(size * count, up->data.size() - up->offset);
    std::memcpy(buffer, up->data.data() + up->offset, n);
    up->offset += n;
    return n;
}

void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

} // namespace

SmtpMailer::SmtpMailer(Options options) : options_(std::move(options)) {
    initCurlOnce();
}

bool SmtpMailer::parseRelay(const std::string& relay, std::string& host, std::uint16_t& port) {
    const auto colon = relay.rfind(':');
    if (colon == std::string::npos || colon == 0)
        return false;
    host = relay.substr(0, colon);
    unsigned value = 0;
    const auto [p, ec] = std::from_chars(relay.data() + colon + 1, relay.data() + relay.size(), value);
    // "relay:25x" stops before the end, and 0 or 70000 is out of range. The host is already
    // overwritten by then, so callers may use it only after true.
    if (ec != std::errc() || p != relay.data() + relay.size() || value == 0 || value > 65535)
        return false;
    port = static_cast<std::uint16_t>(value);
    return true;
}

std::string SmtpMailer::message(const std::string& from, const std::string& to, const std::string& subject,
                                const std::string& body) {
    std::string data = "From: " + from + "\r\nTo: " + to + "\r\nSubject: " + subject +
                       "\r\nContent-Type: text/plain; charset=utf-8\r\n\r\n";
    std::size_t start = 0;
    // The <= lets an empty last line through: "a\nb" becomes "a", "b", each with CRLF, while "a\n"
    // gains an extra blank line.
    while (start <= body.size()) {
        const auto end = body.find('\n', start);
        std::string line = body.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        data += line + "\r\n";
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return data;
}

bool SmtpMailer::send(const std::string& to, const std::string& subject, const std::string& body) {
    if (!headerSafe(to) || !headerSafe(subject) || !headerSafe(options_.from))
        return false;
    CURL* curl = curl_easy_init();
    if (!curl)
        return false;
    const std::string url = "smtp://" + options_.host + ":" + std::to_string(options_.port);
    const std::string from = "<" + options_.from + ">";
    const std::string data = message(options_.from, to, subject, body);
    Upload upload{data};
    curl_slist* recipients = curl_slist_append(nullptr, ("<" + to + ">").c_str());
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, from.c_str());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, readCallback);
    curl_easy_setopt(curl, CURLOPT_READDATA, &upload);
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L); // time-outs without SIGALRM: safe on a pool thread
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(options_.connectTimeoutSeconds));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(options_.timeoutSeconds));
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp");
    const bool login = !options_.user.empty();
    // A login demands TLS whatever startTls says, and the transfer fails without it. With startTls
    // alone TLS is tried, and the mail still goes out if the relay offers none.
    if (options_.startTls || login)
        curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(login ? CURLUSESSL_ALL : CURLUSESSL_TRY));
    if (login) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, options_.user.c_str());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, options_.password.c_str());
    }
    const CURLcode rc = curl_easy_perform(curl);
    // libcurl keeps just the pointer to this list, so it can be freed only after the transfer.
    curl_slist_free_all(recipients);
    curl_easy_cleanup(curl);
    return rc == CURLE_OK;
}

} // namespace service
