/*
 * Keeps secrets in the desktop keyring through libsecret's blocking calls, each run beside a
 * watchdog thread that cancels it when its time is up. Probing, reading, storing and clearing
 * first check for signs of a session bus and give up at once without one. Items share one schema
 * and are told apart by their "key" attribute. When VORLIK_HAVE_LIBSECRET is not defined, the same
 * methods become stubs that report failure or an empty result.
 */
#include "platform/KeyringProtectedStorage.h"

#include <cstdlib>
#include <string>

#ifdef VORLIK_HAVE_LIBSECRET
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <libsecret/secret.h>
#include <mutex>
#include <thread>
#endif

namespace platform {

#ifdef VORLIK_HAVE_LIBSECRET
namespace {
const SecretSchema* vorlikSchema() {
    // Static because libsecret is handed a pointer to it on each call. The zeroed attributes after
    // "key" end the attribute list. The schema name takes part in matching, so changing it would
    // hide items already stored.
    static const SecretSchema schema = [] {
        SecretSchema s{};
        s.name = "com.vorlik.cardgame.Secret";
        s.flags = SECRET_SCHEMA_NONE;
        s.attributes[0].name = "key";
        s.attributes[0].type = SECRET_SCHEMA_ATTRIBUTE_STRING;
        return s;
    }();
    return &schema;
}

// Without a session bus GDBus would try to spawn one (X11 autolaunch); never do that from a game.
bool sessionBusLikely() {
    const char* addr = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (addr != nullptr && *addr != '\0')
        return true;
    // Falls back to the usual socket path of a user bus. The error_code overload turns an
    // unreadable path into false instead of an exception. A true result does not prove that
    // anything answers; the timeout covers that case.
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code ec;
    return runtime != nullptr && *runtime != '\0' &&
           std::filesystem::exists(std::filesystem::path(runtime) / "bus", ec);
}

// Runs a blocking libsecret call with a cancellable that a watchdog thread cancels after timeoutMs.
// Returns whether the call finished without an error (a cancelled call reports one).
template <class Call> bool callWithTimeout(int timeoutMs, Call&& call) {
    GCancellable* cancellable = g_cancellable_new();
    std::mutex m;
    std::condition_variable cv;
    bool done = false;
    std::thread watchdog([&] {
        std::unique_lock<std::mutex> lock(m);
        // The predicate covers spurious wake-ups and a call that ends before the wait begins.
        // wait_for returns false only when time ran out with done still unset.
        if (!cv.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return done; }))
            g_cancellable_cancel(cancellable);
    });
    GError* error = nullptr;
    call(cancellable, &error);
    {
        // Setting done under the lock keeps the watchdog from missing the notification between its
        // check and its sleep; otherwise join() could wait out the whole timeout.
        std::lock_guard<std::mutex> lock(m);
        done = true;
    }
    cv.notify_one();
    // Must come before the unref and before the locals go away, since the watchdog uses the
    // cancellable, mutex and flag by reference.
    watchdog.join();
    g_object_unref(cancellable);
    const bool ok = error == nullptr;
    if (error != nullptr)
        g_error_free(error); // its message may name the item but never holds the secret
    return ok;
}
} // namespace

KeyringProtectedStorage::KeyringProtectedStorage(int callTimeoutMs) : callTimeoutMs_(callTimeoutMs) {}

bool KeyringProtectedStorage::isCompiledIn() {
    return true;
}

bool KeyringProtectedStorage::probe(int timeoutMs) {
    if (!sessionBusLikely())
        return false;
    // Only the answer counts, not the item: a lookup that finds nothing sets no error, so the
    // probe still succeeds.
    return callWithTimeout(timeoutMs, [](GCancellable* c, GError** err) {
        // The attribute list is variadic and ends at a null pointer; the cast makes sure a real
        // pointer is passed.
        gchar* found = secret_password_lookup_sync(vorlikSchema(), c, err, "key", "KeyringProbe",
                                                   static_cast<char*>(nullptr));
        if (found != nullptr)
            secret_password_free(found);
    });
}

std::optional<std::string> KeyringProtectedStorage::get(std::string_view key) {
    if (!sessionBusLikely())
        return std::nullopt;
    // A string_view need not end in a null character, which the C call requires, hence the copy.
    const std::string k(key);
    std::optional<std::string> result;
    // The outcome is ignored on purpose of the return type: an error, a timeout and an absent item
    // all leave result empty, and the caller cannot tell them apart.
    callWithTimeout(callTimeoutMs_, [&](GCancellable* c, GError** err) {
        gchar* found = secret_password_lookup_sync(vorlikSchema(), c, err, "key", k.c_str(),
                                                   static_cast<char*>(nullptr));
        if (found != nullptr) {
            result = std::string(found);
            secret_password_free(found); // wipes the copy libsecret made
        }
    });
    return result;
}

bool KeyringProtectedStorage::set(std::string_view key, std::string_view secret) {
    if (!sessionBusLikely())
        return false;
    const std::string k(key);
    const std::string s(secret);
    // The readable title of the item; a key of "token" gives "Vorlik token". Lookups go by the
    // attribute, not by this label.
    const std::string label = "Vorlik " + k;
    bool stored = false;
    const bool ok = callWithTimeout(callTimeoutMs_, [&](GCancellable* c, GError** err) {
        stored =
            secret_password_store_sync(vorlikSchema(), SECRET_COLLECTION_DEFAULT, label.c_str(), s.c_str(), c,
                                       err, "key", k.c_str(), static_cast<char*>(nullptr)) != FALSE;
    });
    // Needs both a call without error and libsecret's own report that the item was stored.
    return ok && stored;
}

bool KeyringProtectedStorage::clear(std::string_view key) {
    if (!sessionBusLikely())
        return false;
    const std::string k(key);
    // Success means the keyring handled the request, so clearing an absent key also returns true.
    return callWithTimeout(callTimeoutMs_, [&](GCancellable* c, GError** err) {
        // FALSE without an error just means nothing was saved under key.
        secret_password_clear_sync(vorlikSchema(), c, err, "key", k.c_str(), static_cast<char*>(nullptr));
    });
}

#else // no libsecret in this build: the keyring is never available

// Stores the timeout because the member exists in both builds; none of the stubs below reads it.
KeyringProtectedStorage::KeyringProtectedStorage(int callTimeoutMs) : callTimeoutMs_(callTimeoutMs) {}
bool KeyringProtectedStorage::isCompiledIn() {
    return false;
}
bool KeyringProtectedStorage::probe(int) {
    return false;
}
std::optional<std::string> KeyringProtectedStorage::get(std::string_view) {
    return std::nullopt;
}
bool KeyringProtectedStorage::set(std::string_view, std::string_view) {
    return false;
}
bool KeyringProtectedStorage::clear(std::string_view) {
    return false;
}

#endif

} // namespace platform
