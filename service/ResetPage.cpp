/*
 * Serves the password reset form over HTTP or HTTPS on threads of its own. A GET shows the form
 * for a code, and the POST checks the input and passes it to the logic thread, blocking its worker
 * until the answer or a timeout. start binds the port on the caller's thread before a serving
 * thread takes over, and stop ends that thread before the server is destroyed. link depends on
 * what start found out about TLS and the port, unless a base address is configured.
 */
#include "service/ResetPage.h"

#include <chrono>
#include <future>
#include <stdexcept>

#include <httplib.h>

#include "platform/HtmlText.h"
#include "platform/net/Protocol.h"
#include "service/AccountDesk.h"
#include "service/ServiceContext.h"

namespace service {

namespace err = platform::net::protocol::error;

namespace {

std::string escape(const std::string& s) {
    return platform::HtmlText::escape(s);
}

// A reset code is 64 hex digits; anything else is refused before it reaches the store.
bool plausibleCode(const std::string& code) {
    // Only lower-case digits pass, so the same code written in upper case is refused.
    if (code.size() != 64)
        return false;
    for (const char c : code)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

// The title is escaped here but inner goes in as markup, so callers must escape any text they put
// into it.
std::string page(const std::string& title, const std::string& inner) {
    return "<!DOCTYPE html><html lang=\"en\"><head><meta charset=\"utf-8\">"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"><title>" +
           escape(title) +
           "</title><style>body{font-family:sans-serif;background:#4faaee;color:#fff;text-align:center;"
           "padding:2em}input{font-size:1.2em;margin:.4em;padding:.3em}p.e{color:#ffe}</style></head><body>"
           "<h1>" +
           escape(title) + "</h1>" + inner + "</body></html>";
}

std::string form(const std::string& code, const std::string& problem) {
    std::string inner;
    if (!problem.empty())
        inner += "<p class=\"e\">" + escape(problem) + "</p>";
    // The hidden field carries the code into the POST, and a form shown again after a mistake
    // still has it.
    inner += "<form method=\"post\" action=\"/reset\"><input type=\"hidden\" name=\"code\" value=\"" +
             escape(code) +
             "\"><p><input type=\"password\" name=\"password\" placeholder=\"New password\" minlength=\"4\" "
             "maxlength=\"20\" required autocomplete=\"new-password\"></p><p><input type=\"password\" "
             "name=\"again\" placeholder=\"Once more\" minlength=\"4\" maxlength=\"20\" required "
             "autocomplete=\"new-password\"></p><p><input type=\"submit\" value=\"Change password\"></p>"
             "</form>";
    return page("Vorlik: a new password", inner);
}

void reply(httplib::Response& res, int status, std::string html) {
    res.status = status;
    // The page's address and its hidden field hold the code: no-store keeps the page out of
    // caches, and no-referrer keeps the address from being passed on to other sites.
    res.set_header("Cache-Control", "no-store");
    res.set_header("Referrer-Policy", "no-referrer");
    res.set_header("X-Frame-Options", "DENY");
    res.set_header("X-Content-Type-Options", "nosniff");
    // Everything is blocked except what the page uses: its inline style block and a form that
    // posts back to this server.
    res.set_header(
        "Content-Security-Policy",
        "default-src 'none'; style-src 'unsafe-inline'; form-action 'self'; frame-ancestors 'none'");
    res.set_content(std::move(html), "text/html; charset=utf-8");
}

const char* const kRefused = "This link has been used already or has expired. Ask for a new one in the game.";

} // namespace

ResetPage::ResetPage(ServiceContext& context, AccountDesk& accounts)
    : context_(context), accounts_(accounts) {}

ResetPage::~ResetPage() {
    stop();
}

std::string ResetPage::link() const {
    const auto& s = context_.settings;
    if (!s.resetPageBase.empty()) {
        std::string base = s.resetPageBase;
        while (!base.empty() && base.back() == '/')
            base.pop_back();
        return base + "/reset";
    }
    // The host is chosen as in start. port_ is 0 until start has bound, so without a configured
    // base the link is usable only after that.
    const std::string host = tls_ ? s.address : std::string("127.0.0.1");
    return std::string(tls_ ? "https" : "http") + "://" + host + ":" + std::to_string(port_) + "/reset";
}

std::string ResetPage::resetOnLogicThread(const std::string& code, const std::string& password) {
    // The promise is shared because the callbacks can outlive this call after a timeout, and
    // because std::function needs a copyable capture, which a bare promise is not.
    auto done = std::make_shared<std::promise<std::string>>();
    auto answer = done->get_future();
    asio::post(context_.io, [this, code, password, done] {
        accounts_.resetWithCode(code, password, [done](const std::string& e) { done->set_value(e); });
    });
    // This must not run on the thread that runs context_.io, which would then wait for itself. A
    // timeout does not cancel the posted reset, which can still take effect afterwards.
    if (answer.wait_for(std::chrono::seconds(20)) != std::future_status::ready)
        return err::kInternal;
    return answer.get();
}

void ResetPage::start() {
    const auto& s = context_.settings;
    // A negative port turns the page off, and a second start while a server exists does nothing.
    if (s.resetPagePort < 0 || server_)
        return;
    // Both files are needed; with just one of them the page falls back to plain HTTP on loopback.
    tls_ = !s.tlsCertFile.empty() && !s.tlsKeyFile.empty();
    if (tls_)
        server_ = std::make_unique<httplib::SSLServer>(s.tlsCertFile.c_str(), s.tlsKeyFile.c_str());
    else
        server_ = std::make_unique<httplib::Server>();
    if (!server_->is_valid())
        throw std::runtime_error("the reset page cannot use the TLS certificate");
    // The server takes ownership of the pool. A worker is held while its reset waits, so at most
    // two resets are in progress at once.
    server_->new_task_queue = [] { return new httplib::ThreadPool(2); };
    server_->set_payload_max_length(4096);
    server_->set_read_timeout(10, 0);
    server_->set_write_timeout(10, 0);
    server_->set_keep_alive_max_count(5);

    // Opening the link only checks the code's form and does not spend it, so loading the page
    // twice is harmless.
    server_->Get("/reset", [](const httplib::Request& req, httplib::Response& res) {
        const std::string code = req.get_param_value("code");
        if (!plausibleCode(code))
            return reply(res, 400, page("Vorlik: password not changed", "<p>" + escape(kRefused) + "</p>"));
        reply(res, 200, form(code, {}));
    });
    server_->Post("/reset", [this](const httplib::Request& req, httplib::Response& res) {
        const std::string code = req.get_param_value("code");
        const std::string password = req.get_param_value("password");
        const std::string again = req.get_param_value("again");
        // A POST need not come from the form above, so the code is checked again, and the length
        // limits that the browser applies are checked below.
        if (!plausibleCode(code))
            return reply(res, 400, page("Vorlik: password not changed", "<p>" + escape(kRefused) + "</p>"));
        if (password != again)
            return reply(res, 400, form(code, "The two passwords differ."));
        if (password.size() < kMinPassword || password.size() > kMaxPassword)
            return reply(res, 400, form(code, "A password has 4 to 20 characters."));
        const std::string e = resetOnLogicThread(code, password);
        if (e.empty())
            return reply(res, 200,
                         page("Vorlik: password changed",
                              "<p>Your password is changed. Sign in with it in the game.</p>"));
        // A spent or expired code gets no form, since trying again cannot help. Other errors show
        // the form again with the same code.
        if (e == err::kInvalidToken)
            return reply(res, 410, page("Vorlik: password not changed", "<p>" + escape(kRefused) + "</p>"));
        reply(res, 500, form(code, "The password could not be changed. Try again in a moment."));
    });
    // The library calls this for the handlers' own 400, 410 and 500 replies too, so only a 404 is
    // replaced and the others keep their text.
    server_->set_error_handler([](const httplib::Request&, httplib::Response& res) {
        if (res.status == 404)
            reply(res, 404, page("Vorlik", "<p>Nothing here.</p>"));
    });

    const std::string host = tls_ ? s.address : std::string("127.0.0.1");
    if (s.resetPagePort == 0) {
        const int p = server_->bind_to_any_port(host);
        if (p <= 0)
            throw std::runtime_error("the reset page cannot listen on " + host);
        // With port 0 the system picks a free port, which link needs to know.
        port_ = static_cast<std::uint16_t>(p);
    } else {
        if (!server_->bind_to_port(host, s.resetPagePort))
            throw std::runtime_error("the reset page cannot listen on " + host + ":" +
                                     std::to_string(s.resetPagePort));
        port_ = static_cast<std::uint16_t>(s.resetPagePort);
    }
    // The port is already bound here, so a port in use makes start throw instead of failing unseen
    // on this thread.
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // A stop before the server runs would be lost and leave its thread serving for ever: wait until it runs.
    for (int i = 0; i < 5000 && !server_->is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    context_.log("reset page at " + link());
}

// May be called repeatedly, or without a start; the destructor relies on that.
void ResetPage::stop() {
    if (!server_)
        return;
    // stop makes listen_after_bind return, and only then can join finish. The server goes last
    // because its thread uses it until the end. The join also waits for requests in progress,
    // including a pending reset.
    server_->stop();
    if (thread_.joinable())
        thread_.join();
    server_.reset();
}

} // namespace service
