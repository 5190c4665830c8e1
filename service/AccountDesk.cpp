#include "service/AccountDesk.h"

#include "platform/net/Packet.h"
#include "platform/net/Protocol.h"
#include "service/AccountRules.h"
#include "service/Mailer.h"
#include "service/Secrets.h"
#include "service/ServiceContext.h"
#include "service/Session.h"
#include "service/SocialVerifier.h"
#include "service/Storage.h"

namespace service {

namespace proto = platform::net::protocol;
namespace err = platform::net::protocol::error;

namespace {

std::string text(const nlohmann::json& b, const char* key, std::size_t maxLength = 256) {
    const auto it = b.find(key);
    if (it == b.end() || !it->is_string())
        return {};
    std::string s = it->get<std::string>();
    return s.size() > maxLength ? std::string() : s;
}

} // namespace

AccountDesk::AccountDesk(ServiceContext& context, std::unique_ptr<Mailer> mailer,
                         std::unique_ptr<SocialVerifier> social)
    : context_(context), mailer_(std::move(mailer)), social_(std::move(social)),
      dummyHash_(context.secrets.hashPassword(Secrets::randomToken())) {}

AccountDesk::~AccountDesk() = default;

void AccountDesk::handle(const std::shared_ptr<Session>& s, const platform::net::Packet& p) {
    if (text(p.body, "gameId") != context_.settings.gameId) {
        s->refuse(p.id, err::kUnknownGame, "this service does not serve that game");
        return;
    }
    if (p.kind == proto::kRegister)
        registerUser(s, p.id, p.body);
    else if (p.kind == proto::kSignIn)
        signIn(s, p.id, p.body);
    else if (p.kind == proto::kResume)
        resume(s, p.id, p.body);
    else if (p.kind == proto::kSocialSignIn)
        socialSignIn(s, p.id, p.body);
    else if (p.kind == proto::kRecover)
        recover(s, p.id, p.body);
    else if (p.kind == proto::kResetPassword)
        resetPassword(s, p.id, p.body);
}

void AccountDesk::grant(const std::shared_ptr<Session>& s, std::uint32_t id, const std::string& user) {
    const std::string token = Secrets::randomToken();
    const auto expires = context_.settings.now() + context_.settings.sessionTtlSeconds;
    context_.storage.addSession(Secrets::digest(token), user, expires);
    s->signIn(user, expires);
    s->answer(id, {{"userId", user}, {"token", token}, {"expires", expires}});
}

std::optional<std::string> AccountDesk::userOfToken(const std::string& token) {
    if (token.empty() || token.size() > 128)
        return std::nullopt;
    return context_.storage.sessionUser(Secrets::digest(token), context_.settings.now());
}

void AccountDesk::registerUser(const std::shared_ptr<Session>& s, std::uint32_t id, const nlohmann::json& b) {
    const std::string name = text(b, "name", 64);
    const std::string password = text(b, "password", 1024);
    const std::string email = text(b, "email", 256);
    if (const auto why = AccountRules::checkName(name); !why.empty())
        return s->refuse(id, err::kInvalidName, why);
    if (const auto why = AccountRules::checkPassword(password); !why.empty())
        return s->refuse(id, err::kInvalidPassword, why);
    if (!AccountRules::emailAcceptable(email))
        return s->refuse(id, err::kInvalidEmail, "the e-mail address is not valid");
    if (context_.storage.accountByName(name))
        return s->refuse(id, err::kNameTaken, "this name is taken");
    std::weak_ptr<Session> weak = s;
    asio::post(context_.pool, [this, weak, id, name, password, email] {
        std::string hash = context_.secrets.hashPassword(password);
        asio::post(context_.io, [this, weak, id, name, email, hash = std::move(hash)] {
            auto session = weak.lock();
            if (!session)
                return;
            if (hash.empty())
                return session->refuse(id, err::kInternal, "the account could not be made; try again");
            if (!context_.storage.createAccount(Account{name, email, hash, {}}))
                return session->refuse(id, err::kNameTaken, "this name is taken");
            context_.log("account registered: " + name);
            grant(session, id, name);
        });
    });
}

void AccountDesk::signIn(const std::shared_ptr<Session>& s, std::uint32_t id, const nlohmann::json& b) {
    const std::string name = text(b, "name", 64);
    const std::string password = text(b, "password", 1024);
    const auto account = name.empty() ? std::nullopt : context_.storage.accountByName(name);
    const std::string hash = account ? account->passwordHash : dummyHash_;
    const bool known = account.has_value() && !account->passwordHash.empty();
    std::weak_ptr<Session> weak = s;
    asio::post(context_.pool, [this, weak, id, name, password, hash, known] {
        const bool ok = context_.secrets.verifyPassword(hash, password) && known;
        asio::post(context_.io, [this, weak, id, name, ok] {
            auto session = weak.lock();
            if (!session)
                return;
            if (!ok)
                return session->refuse(id, err::kWrongCredentials, "wrong name or password");
            grant(session, id, name);
        });
    });
}

void AccountDesk::resume(const std::shared_ptr<Session>& s, std::uint32_t id, const nlohmann::json& b) {
    const std::string token = text(b, "token", 128);
    const auto user = userOfToken(token);
    if (!user)
        return s->refuse(id, err::kSessionExpired, "the session has expired; sign in again");
    // The same token stays in use; its expiry is the stored one.
    s->signIn(*user, context_.settings.now() + context_.settings.sessionTtlSeconds);
    s->answer(id, {{"userId", *user}, {"token", token}});
}

void AccountDesk::socialSignIn(const std::shared_ptr<Session>& s, std::uint32_t id, const nlohmann::json& b) {
    if (!social_)
        return s->refuse(id, err::kSocialUnavailable,
                         "social-network sign-in is not configured on this service");
    const std::string token = text(b, "token", 4096);
    if (token.empty())
        return s->refuse(id, err::kSocialRejected, "the social-network token was refused");
    std::weak_ptr<Session> weak = s;
    auto verifier = social_;
    asio::post(context_.pool, [this, weak, id, token, verifier] {
        auto identity = verifier->verify(token);
        asio::post(context_.io, [this, weak, id, identity = std::move(identity)] {
            auto session = weak.lock();
            if (!session)
                return;
            if (!identity)
                return session->refuse(id, err::kSocialRejected, "the social-network token was refused");
            if (auto existing = context_.storage.accountBySocialId(identity->socialId))
                return grant(session, id, existing->name);
            if (const auto why = AccountRules::checkName(identity->name); !why.empty())
                return session->refuse(id, err::kInvalidName, why);
            if (!context_.storage.createAccount(Account{identity->name, "", "", identity->socialId}))
                return session->refuse(id, err::kNameTaken, "this name is taken");
            grant(session, id, identity->name);
        });
    });
}

void AccountDesk::recover(const std::shared_ptr<Session>& s, std::uint32_t id, const nlohmann::json& b) {
    const std::string email = text(b, "email", 256);
    if (!AccountRules::emailAcceptable(email))
        return s->refuse(id, err::kInvalidEmail, "the e-mail address is not valid");
    // The same answer whether or not the address is known.
    s->answer(id, {{"sent", true}});
    const auto account = context_.storage.accountByEmail(email);
    if (!account || account->passwordHash.empty())
        return;
    const std::string token = Secrets::randomToken();
    context_.storage.addResetToken(Secrets::digest(token), account->name,
                                   context_.settings.now() + context_.settings.resetTtlSeconds);
    const std::string how = resetLink_.empty()
                                ? "Your one-time reset code (valid for one hour):\n\n    " + token + "\n"
                                : "Click the following link and change your password (it works once, "
                                  "within one hour):\n\n    " +
                                      resetLink_ + "?code=" + token + "\n";
    const std::string body = "Hello " + account->name +
                             ",\n\nsomeone asked to reset the password of your Vorlik account.\n" + how +
                             "\nIf it was not you, ignore this mail.\n";
    auto mailer = mailer_;
    auto log = context_.log;
    asio::post(context_.pool, [mailer, log, to = account->email, body] {
        if (!mailer->send(to, "Vorlik password reset", body))
            log("a password reset mail could not be delivered");
    });
}

void AccountDesk::resetPassword(const std::shared_ptr<Session>& s, std::uint32_t id,
                                const nlohmann::json& b) {
    std::weak_ptr<Session> weak = s;
    resetWithCode(text(b, "resetToken", 128), text(b, "password", 1024), [weak, id](const std::string& code) {
        auto session = weak.lock();
        if (!session)
            return;
        if (code.empty())
            session->answer(id, {{"changed", true}});
        else if (code == err::kInvalidPassword)
            session->refuse(id, code, "a password has 4 to 128 characters");
        else if (code == err::kInvalidToken)
            session->refuse(id, code, "the reset code is not valid");
        else
            session->refuse(id, code, "the password could not be changed; try again");
    });
}

void AccountDesk::resetWithCode(const std::string& code, const std::string& password, ResetDone done) {
    if (!AccountRules::checkPassword(password).empty())
        return done(err::kInvalidPassword);
    const auto user = code.empty() || code.size() > 128
                          ? std::nullopt
                          : context_.storage.takeResetToken(Secrets::digest(code), context_.settings.now());
    if (!user)
        return done(err::kInvalidToken);
    asio::post(context_.pool, [this, user = *user, password, done = std::move(done)]() mutable {
        std::string hash = context_.secrets.hashPassword(password);
        asio::post(context_.io, [this, user, hash = std::move(hash), done = std::move(done)] {
            if (hash.empty())
                return done(err::kInternal);
            context_.storage.setPasswordHash(user, hash);
            context_.storage.dropSessionsOf(user);
            context_.log("password reset: " + user);
            done({});
        });
    });
}

void AccountDesk::signOut(const std::shared_ptr<Session>& s, const platform::net::Packet& p) {
    const std::string token = text(p.body, "token", 128);
    if (!token.empty())
        context_.storage.dropSession(Secrets::digest(token));
    // The connection that asked is signed out whatever the token was.
    s->signIn({}, 0);
    s->answer(p.id, {{"signedOut", true}});
}

} // namespace service
