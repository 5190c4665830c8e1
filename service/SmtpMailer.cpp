#include "service/SmtpMailer.h"

#include <charconv>

#include <asio.hpp>

namespace service {

namespace {

// Reads one SMTP reply (all its lines) and returns its code, or 0 on failure.
int readReply(asio::ip::tcp::socket& s, asio::streambuf& buf) {
    for (;;) {
        std::error_code ec;
        asio::read_until(s, buf, "\r\n", ec);
        if (ec)
            return 0;
        std::istream in(&buf);
        std::string line;
        std::getline(in, line);
        if (line.size() < 3)
            return 0;
        if (line.size() > 3 && line[3] == '-')
            continue;
        int code = 0;
        std::from_chars(line.data(), line.data() + 3, code);
        return code;
    }
}

bool command(asio::ip::tcp::socket& s, asio::streambuf& buf, const std::string& line, int expect) {
    std::error_code ec;
    asio::write(s, asio::buffer(line + "\r\n"), ec);
    return !ec && readReply(s, buf) / 100 == expect / 100;
}

bool headerSafe(const std::string& v) {
    return v.find_first_of("\r\n") == std::string::npos;
}

} // namespace

SmtpMailer::SmtpMailer(std::string host, std::uint16_t port, std::string from)
    : host_(std::move(host)), port_(port), from_(std::move(from)) {}

bool SmtpMailer::parseRelay(const std::string& relay, std::string& host, std::uint16_t& port) {
    const auto colon = relay.rfind(':');
    if (colon == std::string::npos || colon == 0)
        return false;
    host = relay.substr(0, colon);
    unsigned value = 0;
    const auto [p, ec] = std::from_chars(relay.data() + colon + 1, relay.data() + relay.size(), value);
    if (ec != std::errc() || p != relay.data() + relay.size() || value == 0 || value > 65535)
        return false;
    port = static_cast<std::uint16_t>(value);
    return true;
}

bool SmtpMailer::send(const std::string& to, const std::string& subject, const std::string& body) {
    if (!headerSafe(to) || !headerSafe(subject) || !headerSafe(from_))
        return false;
    asio::io_context io;
    asio::ip::tcp::socket s(io);
    asio::ip::tcp::resolver resolver(io);
    std::error_code ec;
    const auto endpoints = resolver.resolve(host_, std::to_string(port_), ec);
    if (ec)
        return false;
    asio::connect(s, endpoints, ec);
    if (ec)
        return false;
    asio::streambuf buf;
    if (readReply(s, buf) != 220)
        return false;
    // Lines starting with a dot are doubled, as SMTP's DATA section requires.
    std::string data = "From: " + from_ + "\r\nTo: " + to + "\r\nSubject: " + subject + "\r\n\r\n";
    std::size_t start = 0;
    while (start <= body.size()) {
        auto end = body.find('\n', start);
        std::string line = body.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty() && line[0] == '.')
            line.insert(line.begin(), '.');
        data += line + "\r\n";
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return command(s, buf, "HELO vorlik-service", 250) && command(s, buf, "MAIL FROM:<" + from_ + ">", 250) &&
           command(s, buf, "RCPT TO:<" + to + ">", 250) && command(s, buf, "DATA", 354) &&
           command(s, buf, data + ".", 250) && command(s, buf, "QUIT", 221);
}

} // namespace service
