/*
 * Answers the account requests a client sends over its session: registering, signing in by
 * password or social network, resuming, and recovering or resetting a password. A request is
 * dispatched by packet kind and passes its cheap checks and limits first. Password hashing and
 * social verification then run on a thread pool through offload, and the closure they return runs
 * back on the io context, where storage is touched and the answer leaves. Counters of pending
 * hashes and of pending mails bound the queued work, and failure and hourly counters bound
 * repeated attempts. Storage gets digests of session and reset tokens, never the tokens
 * themselves.
 */
#include "service/AccountDesk.h"

#include <algorithm>
#include <cctype>

#include "platform/net/Packet.h"
#include "platform/net/Protocol.h"
#include "service/AccountRules.h"
#include "service/Mailer.h"
#include "service/Secrets.h"
#include "service/ServiceContext.h"
#include "service/Session.h"
#include "service/SessionRegistry.h"
#include "service/SocialVerifier.h"

namespace service {

namespace proto = platform::net::protocol;
namespace err = platform::net::protocol::error;

namespace {

// A missing key, a value that is not a string and an over-long string all become an empty string,
// so callers have one bad case to handle. Nothing is cut short: with maxLength 64 a name of 64
// bytes passes whole and one of 65 bytes comes back empty. The limit also caps how much input
// reaches the password hash.
std::string text(const nlohmann::json& b, const char* key, std::size_t maxLength = 256) {
    const auto it = b.find(key);
    if (it == b.end() || !it->is_string())
        return {};
    std::string s = it->get<std::string>();
    return s.size() > maxLength ? std::string() : s;
}

// Makes counter keys, so "Bob" and "bob" share one failure count. It works byte by byte, and the
// lambda takes unsigned char because std::tolower is undefined for negative char values.
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// Slow account requests one connection may have under way (the app sends one or two at a time).
constexpr int kMaxPendingPerConnection = 4;

std::string waitText(std::int64_t seconds) {
    return "too many attempts; try again in " + std::to_string(seconds) + " s";
}

} // namespace

// The dummy hash is made once from a random token, so signIn has something to verify against when
// a name has no account. A null social verifier is accepted and makes socialSignIn refuse every
// request.
AccountDesk::AccountDesk(ServiceContext& context, std::unique_ptr<Mailer> mailer,
                         std::unique_ptr<SocialVerifier> social)
    : context_(context), mailer_(std::move(mailer)), social_(std::move(social)),
      dummyHash_(context.secrets.hashPassword(Secrets::randomToken())),
      nameFailures_(context.settings.signInFreeFailuresPerName, context.settings.signInLockoutSeconds),
      addressFailures_(context.settings.signInFreeFailuresPerAddress, context.settings.signInLockoutSeconds) {
}

AccountDesk::~AccountDesk() = default;

// The clock is read once so that all three counters are pruned against the same moment.
void AccountDesk::prune() {
    const auto now = context_.settings.now();
    nameFailures_.prune(now);
    addressFailures_.prune(now);
    hourly_.prune(now);
}

void AccountDesk::handle(const std::shared_ptr<Session>& s, const platform::net::Packet& p) {
    if (text(p.body, "gameId") != context_.settings.gameId) {
        s->refuse(p.id, err::kUnknownGame, "this service does not serve that game");
        return;
    }
    // Resume is exempt because it is answered within the call and never goes through offload, so
    // it adds nothing to the pending count. The other kinds are refused once four slow requests
    // are under way on the connection.
    if (s->accountPending() >= kMaxPendingPerConnection && p.kind != proto::kResume)
        return s->refuse(p.id, err::kRateLimited, "too many account requests at once");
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

// Runs the closing step of an offloaded request. An exception escaping an Asio handler would leave
// the io context's run call, so it is caught here: the detail goes to the log and the client gets
// only a general message.
void AccountDesk::guarded(const std::shared_ptr<Session>& s, std::uint32_t id, const Work& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        context_.log(std::string("request failed: ") + e.what());
        s->refuse(id, err::kInternal, "the service could not complete the request");
    }
}

// Runs slow on the given pool, then posts the closure it returned back to the io context. The slow
// part must keep to work that is fit for a pool thread and leave storage and the session to the
// closure. Both stages capture this, so the desk has to outlive them.
void AccountDesk::offload(asio::thread_pool& pool, const std::shared_ptr<Session>& s, std::uint32_t id,
                          std::function<std::function<void(const std::shared_ptr<Session>&)>()> slow) {
    // The pool's identity tells hashing from blocking work; only hashing counts towards the limits
    // in hashQueueFull.
    const bool hashing = &pool == &context_.pool;
    // Copied now because the session may be gone by the time the count for its address is taken
    // back.
    const std::string address = s->address();
    if (hashing) {
        ++pendingHashes_;
        ++pendingHashesOf_[address];
    }
    s->addAccountPending(1);
    // Queued work does not keep a closed connection's session alive.
    std::weak_ptr<Session> weak = s;
    asio::post(pool, [this, weak, id, hashing, address, slow = std::move(slow)] {
        std::function<void(const std::shared_ptr<Session>&)> done;
        // A client that has left by now costs no hash; done then stays empty, but the second post
        // still happens so that the counters go down.
        if (auto live = weak.lock(); live && live->isOpen())
            done = slow();
        asio::post(context_.io, [this, weak, id, hashing, address, done = std::move(done)] {
            if (hashing) {
                --pendingHashes_;
                // The entry is erased when it reaches zero, so the map holds only addresses with
                // hashes pending.
                if (const auto it = pendingHashesOf_.find(address);
                    it != pendingHashesOf_.end() && --it->second <= 0)
                    pendingHashesOf_.erase(it);
            }
            auto session = weak.lock();
            if (!session)
                return;
            session->addAccountPending(-1);
            if (done && session->isOpen())
                guarded(session, id, [&] { done(session); });
        });
    });
}

// When this returns true the refusal has already been sent and the caller must simply return. With
// a per-address limit of 2, an address with two hashes pending is refused its third, even if the
// overall queue has room. The overall limit is raised to at least 1, so a setting of zero still
// lets one hash through.
bool AccountDesk::hashQueueFull(const std::shared_ptr<Session>& s, std::uint32_t id) {
    const auto mine = pendingHashesOf_.find(s->address());
    if (pendingHashes_ < static_cast<std::size_t>(std::max(1, context_.settings.maxQueuedHashes)) &&
        (mine == pendingHashesOf_.end() || mine->second < context_.settings.maxQueuedHashesPerAddress))
        return false;
    s->refuse(id, err::kRateLimited, "the service is busy; try again in a moment");
    return true;
}

// Opens a new session under a fresh token. With the clock at 1000 and a lifetime of 3600 the
// expiry is 4600, and storage, session and client all get that same value. Storing comes first, so
// if it throws the connection is not signed in.
void AccountDesk::grant(const std::shared_ptr<Session>& s, std::uint32_t id, const std::string& user) {
    const std::string token = Secrets::randomToken();
    const auto expires = context_.settings.now() + context_.settings.sessionTtlSeconds;
    context_.storage.addSession(Secrets::digest(token), user, expires);
    s->signIn(user, expires);
    s->answer(id, {{"userId", user}, {"token", token}, {"expires", expires}});
}

std::optional<StoredSession> AccountDesk::sessionOfToken(const std::string& token) {
    // 128 matches the limit resume puts on the token field; anything longer is turned down without
    // a digest or a lookup.
    if (token.empty() || token.size() > 128)
        return std::nullopt;
    return context_.storage.session(Secrets::digest(token), context_.settings.now());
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
    // An early answer that saves a hash; the name can still be taken while the hash runs, so
    // createAccount decides in the end.
    if (context_.storage.accountByName(name))
        return s->refuse(id, err::kNameTaken, "this name is taken");
    // Stands before the hourly limits so that a refusal for a busy service does not use up the
    // client's registrations.
    if (hashQueueFull(s, id))
        return;
    const auto now = context_.settings.now();
    // The address is charged first, and if it is over its limit the e-mail count is left alone.
    if (!hourly_.take("register-address:" + s->address(), context_.settings.registrationsPerAddressPerHour,
                      now) ||
        !hourly_.take("register-email:" + lower(email), context_.settings.registrationsPerEmailPerHour, now))
        return s->refuse(id, err::kRateLimited, "too many registrations; try again later");
    offload(context_.pool, s, id, [this, id, name, password, email] {
        std::string hash = context_.secrets.hashPassword(password);
        return std::function<void(const std::shared_ptr<Session>&)>(
            [this, id, name, email, hash = std::move(hash)](const std::shared_ptr<Session>& session) {
                if (hash.empty())
                    return session->refuse(id, err::kInternal, "the account could not be made; try again");
                // Two registrations of one name can both pass the earlier lookup; the one that
                // fails to create the account here is told the name is taken.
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
    const auto now = context_.settings.now();
    const std::string nameKey = lower(name);
    const std::string addressKey = s->address();
    // The longer wait governs: a name with 0 s and an address with 30 s left gives 30 s. Checking
    // before the hash means a locked-out client costs no hashing.
    if (const auto wait = std::max(nameFailures_.wait(nameKey, now), addressFailures_.wait(addressKey, now));
        wait > 0)
        return s->refuse(id, err::kRateLimited, waitText(wait));
    if (hashQueueFull(s, id))
        return;
    const auto account = name.empty() ? std::nullopt : context_.storage.accountByName(name);
    const std::string hash = account ? account->passwordHash : dummyHash_;
    // False also for accounts without a password hash, such as those socialSignIn creates, so no
    // password can open them.
    const bool known = account.has_value() && !account->passwordHash.empty();
    offload(context_.pool, s, id, [this, id, name, password, hash, known, nameKey, addressKey] {
        // The verification stands left of the && so that it runs for unknown names too; swapping
        // the operands would skip it and let a quick refusal reveal that the name does not exist.
        const bool ok = context_.secrets.verifyPassword(hash, password) && known;
        return std::function<void(const std::shared_ptr<Session>&)>(
            [this, id, name, ok, nameKey, addressKey](const std::shared_ptr<Session>& session) {
                // Read again because the request may have waited in the pool since the first
                // reading.
                const auto at = context_.settings.now();
                if (!ok) {
                    nameFailures_.fail(nameKey, at);
                    addressFailures_.fail(addressKey, at);
                    return session->refuse(id, err::kWrongCredentials, "wrong name or password");
                }
                // Only the name's failures are cleared. Those of the address stay, so signing in
                // to one account does not wipe out failed guesses at others.
                nameFailures_.clear(nameKey);
                grant(session, id, name);
            });
    });
}

void AccountDesk::resume(const std::shared_ptr<Session>& s, std::uint32_t id, const nlohmann::json& b) {
    const std::string token = text(b, "token", 128);
    const auto stored = sessionOfToken(token);
    if (!stored)
        return s->refuse(id, err::kSessionExpired, "the session has expired; sign in again");
    // The same token stays in use, and so does its stored expiry.
    s->signIn(stored->name, stored->expires);
    s->answer(id, {{"userId", stored->name}, {"token", token}});
}

void AccountDesk::socialSignIn(const std::shared_ptr<Session>& s, std::uint32_t id, const nlohmann::json& b) {
    if (!social_)
        return s->refuse(id, err::kSocialUnavailable,
                         "social-network sign-in is not configured on this service");
    const std::string token = text(b, "token", 4096);
    if (token.empty())
        return s->refuse(id, err::kSocialRejected, "the social-network token was refused");
    // Verifications share the mail counter because both occupy the blocking pool.
    if (*pendingMails_ >= context_.settings.maxQueuedMails)
        return s->refuse(id, err::kRateLimited, "the service is busy; try again in a moment");
    ++*pendingMails_;
    auto verifier = social_;
    auto pending = pendingMails_;
    offload(context_.blockingPool, s, id, [this, id, token, verifier, pending] {
        auto identity = verifier->verify(token);
        --*pending;
        return std::function<void(const std::shared_ptr<Session>&)>(
            [this, id, identity = std::move(identity)](const std::shared_ptr<Session>& session) {
                if (!identity)
                    return session->refuse(id, err::kSocialRejected, "the social-network token was refused");
                // The social id is looked up before the name is checked, so a returning user gets
                // the stored account name even if the network now reports a different one.
                if (auto existing = context_.storage.accountBySocialId(identity->socialId))
                    return grant(session, id, existing->name);
                if (const auto why = AccountRules::checkName(identity->name); !why.empty())
                    return session->refuse(id, err::kInvalidName, why);
                // The account has no e-mail and no password hash, so neither signIn nor recover
                // will serve it.
                if (!context_.storage.createAccount(Account{identity->name, "", "", identity->socialId}))
                    return session->refuse(id, err::kNameTaken, "this name is taken");
                grant(session, id, identity->name);
            });
    });
}

// Returns at once and leaves sending to the blocking pool; a full queue drops the mail with a log
// entry, and the caller is not told. The task holds its own copies and shared pointers instead of
// the desk.
void AccountDesk::mail(const std::string& to, const std::string& subject, const std::string& body) {
    if (*pendingMails_ >= context_.settings.maxQueuedMails) {
        context_.log("the mail queue is full; a mail was dropped");
        return;
    }
    ++*pendingMails_;
    asio::post(context_.blockingPool,
               [mailer = mailer_, log = context_.log, pending = pendingMails_, to, subject, body] {
                   if (!mailer->send(to, subject, body))
                       log("a mail could not be delivered");
                   --*pending;
               });
}

void AccountDesk::recover(const std::shared_ptr<Session>& s, std::uint32_t id, const nlohmann::json& b) {
    const std::string email = text(b, "email", 256);
    if (!AccountRules::emailAcceptable(email))
        return s->refuse(id, err::kInvalidEmail, "the e-mail address is not valid");
    const auto now = context_.settings.now();
    if (!hourly_.take("recover-address:" + s->address(), context_.settings.recoveriesPerAddressPerHour,
                      now) ||
        !hourly_.take("recover-email:" + lower(email), context_.settings.recoveriesPerEmailPerHour, now))
        return s->refuse(id, err::kRateLimited, "too many recovery requests; try again later");
    // The answer leaves at a fixed time after the request, whether the address is known or not, so
    // neither the answer nor its timing tells one from the other.
    auto timer = std::make_shared<asio::steady_timer>(
        context_.io, std::chrono::milliseconds(std::max(0, context_.settings.recoverAnswerMs)));
    const auto account = context_.storage.accountByEmail(email);
    // An account without a password has nothing to reset, so no mail goes out, yet the client gets
    // the same answer.
    if (account && !account->passwordHash.empty()) {
        const std::string token = Secrets::randomToken();
        context_.storage.replaceResetToken(Secrets::digest(token), account->name,
                                           now + context_.settings.resetTtlSeconds);
        const std::string body = "Hello " + account->name +
                                 ",\n\nsomeone asked to reset the password of your Vorlik account.\n"
                                 "Your one-time reset code (valid for one hour):\n\n    " +
                                 token + "\n\nIf it was not you, ignore this mail.\n";
        // Goes to the address stored with the account, not to the one typed in the request.
        mail(account->email, "Vorlik password reset", body);
    }
    std::weak_ptr<Session> weak = s;
    // The handler holds the timer itself; without that the last reference would go when this
    // method returns, and destroying the timer would cancel the wait.
    timer->async_wait([weak, id, timer](std::error_code) {
        if (auto session = weak.lock())
            session->answer(id, {{"sent", true}});
    });
}

void AccountDesk::resetPassword(const std::shared_ptr<Session>& s, std::uint32_t id,
                                const nlohmann::json& b) {
    const std::string token = text(b, "resetToken", 128);
    const std::string password = text(b, "password", 1024);
    if (const auto why = AccountRules::checkPassword(password); !why.empty())
        return s->refuse(id, err::kInvalidPassword, why);
    // Both this and the password check come before the reset code is taken, so a refusal here
    // leaves the code untouched for another try.
    if (hashQueueFull(s, id))
        return;
    const auto user = token.empty()
                          ? std::nullopt
                          : context_.storage.takeResetToken(Secrets::digest(token), context_.settings.now());
    if (!user)
        return s->refuse(id, err::kInvalidToken, "the reset code is not valid");
    offload(context_.pool, s, id, [this, id, user = *user, password] {
        std::string hash = context_.secrets.hashPassword(password);
        return std::function<void(const std::shared_ptr<Session>&)>(
            [this, id, user, hash = std::move(hash)](const std::shared_ptr<Session>& session) {
                if (hash.empty())
                    return session->refuse(id, err::kInternal,
                                           "the password could not be changed; try again");
                // The new hash is stored before the user's sessions are ended; if storing throws,
                // they are left as they were. No token is granted here, so the client still has to
                // sign in with the new password.
                context_.storage.changePassword(user, hash);
                context_.sessions.endAllOf(user, session.get());
                session->answer(id, {{"changed", true}});
            });
    });
}

} // namespace service
