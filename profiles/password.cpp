#include "profiles/password.h"

#include "profiles/profileprefs.h"

#include <sodium.h>

#include <cstring>
#include <dlfcn.h>

namespace
{

// libsodium is loaded the first time a password is hashed or checked, not
// linked: a profile without a password never needs it, and the first window
// does not wait for the loader to map and relocate it. Only the names the
// password uses are looked up; the sizes and limits come from the header.
struct sodiumlibrary {
    decltype(&::sodium_init) init = nullptr;
    decltype(&::sodium_memcmp) memcmp = nullptr;
    decltype(&::crypto_generichash) generichash = nullptr;
    decltype(&::crypto_pwhash_str) pwhashstr = nullptr;
    decltype(&::crypto_pwhash_str_verify) pwhashstrverify = nullptr;
    decltype(&::crypto_pwhash_str_needs_rehash) pwhashstrneedsrehash = nullptr;
};

template <typename function> bool lookup(void *handle, const char *name, function &into)
{
    into = reinterpret_cast<function>(dlsym(handle, name));
    return into != nullptr;
}

// Null when the library or one of its names is missing: no password can then
// be set or checked, and the rest of the program runs as before.
const sodiumlibrary *loadsodium()
{
    void *handle = dlopen(ORVANE_SODIUM_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return nullptr;
    static sodiumlibrary library;
    if (!lookup(handle, "sodium_init", library.init) || !lookup(handle, "sodium_memcmp", library.memcmp) ||
        !lookup(handle, "crypto_generichash", library.generichash) ||
        !lookup(handle, "crypto_pwhash_str", library.pwhashstr) ||
        !lookup(handle, "crypto_pwhash_str_verify", library.pwhashstrverify) ||
        !lookup(handle, "crypto_pwhash_str_needs_rehash", library.pwhashstrneedsrehash) || library.init() < 0)
        return nullptr;
    return &library;
}

const sodiumlibrary *sodium()
{
    static const sodiumlibrary *const library = loadsodium();
    return library;
}

// An old clear password from a preferences file, until the next save hashes
// it; then its hash. A copy of the record (the preference windows keep one)
// may still carry the marker after the save, so the hash answers for it.
std::string heldclearpassword;
std::string heldpasswordhash;

void forgetheldpassword()
{
    wipetext(heldclearpassword);
    heldpasswordhash.clear();
}

bool sodiumready()
{
    return sodium() != nullptr;
}

// Equal-length digests make the comparison take the same time whatever the texts.
void digestof(std::string_view text, unsigned char (&digest)[crypto_generichash_BYTES])
{
    sodium()->generichash(digest, sizeof digest, reinterpret_cast<const unsigned char *>(text.data()), text.size(),
                          nullptr, 0);
}

bool hashpassword(std::string_view clear, std::string &hash)
{
    if (!sodiumready())
        return false;
    char buffer[crypto_pwhash_STRBYTES];
    if (sodium()->pwhashstr(buffer, clear.data(), clear.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                            crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return false;
    hash = buffer;
    return true;
}

} // namespace

void wipetext(std::string &text)
{
    // explicit_bzero: a wipe the compiler may not leave out, without the library.
    if (!text.empty())
        explicit_bzero(text.data(), text.size());
    text.clear();
}

bool ispasswordhash(std::string_view text)
{
    constexpr std::string_view prefix = crypto_pwhash_argon2id_STRPREFIX;
    if (text.size() >= crypto_pwhash_STRBYTES || text.substr(0, prefix.size()) != prefix ||
        text.find('\0') != std::string_view::npos || !sodiumready())
        return false;
    const std::string terminated(text);
    // -1 means the text does not parse as a hash string; 0 or 1 that it does.
    return sodium()->pwhashstrneedsrehash(terminated.c_str(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != -1;
}

bool setprofilepassword(std::string_view clear)
{
    std::string hash;
    if (!clear.empty() && !hashpassword(clear, hash))
        return false;
    forgetheldpassword();
    profileoptions.password = hash;
    return true;
}

bool checkprofilepassword(std::string_view clear)
{
    std::string_view stored = profileoptions.password;
    if (stored.empty())
        return clear.empty();
    if (stored == heldclearpasswordmarker && !heldpasswordhash.empty())
        stored = heldpasswordhash;
    if (stored == heldclearpasswordmarker) {
        if (heldclearpassword.empty() || !sodiumready())
            return false;
        unsigned char typed[crypto_generichash_BYTES], held[crypto_generichash_BYTES];
        digestof(clear, typed);
        digestof(heldclearpassword, held);
        const bool same = sodium()->memcmp(typed, held, sizeof typed) == 0;
        explicit_bzero(typed, sizeof typed);
        explicit_bzero(held, sizeof held);
        return same;
    }
    if (!sodiumready())
        return false;
    const std::string terminated(stored);
    return sodium()->pwhashstrverify(terminated.c_str(), clear.data(), clear.size()) == 0;
}

bool profilehaspassword()
{
    return !profileoptions.password.empty();
}

void clearprofilepassword()
{
    forgetheldpassword();
    profileoptions.password.clear();
}

void takestoredpassword(std::string &stored)
{
    forgetheldpassword();
    if (stored.empty() || ispasswordhash(stored)) {
        profileoptions.password = stored;
    } else {
        heldclearpassword = stored;
        profileoptions.password = heldclearpasswordmarker;
    }
    wipetext(stored);
}

bool passwordforfile(std::string &stored)
{
    const std::string &password = profileoptions.password;
    if (password != heldclearpasswordmarker) {
        // A record holds nothing else (see options.h); refuse anything that is
        // not a hash rather than write it.
        if (!password.empty() && !ispasswordhash(password))
            return false;
        stored = password;
        return true;
    }
    if (heldpasswordhash.empty()) {
        if (heldclearpassword.empty() || !hashpassword(heldclearpassword, heldpasswordhash))
            return false;
        wipetext(heldclearpassword);
    }
    profileoptions.password = heldpasswordhash;
    stored = heldpasswordhash;
    return true;
}
