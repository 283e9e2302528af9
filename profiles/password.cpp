#include "profiles/password.h"

#include "profiles/profileprefs.h"

#include <sodium.h>

namespace
{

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
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// Equal-length digests make the comparison take the same time whatever the texts.
void digestof(std::string_view text, unsigned char (&digest)[crypto_generichash_BYTES])
{
    crypto_generichash(digest, sizeof digest, reinterpret_cast<const unsigned char *>(text.data()), text.size(),
                       nullptr, 0);
}

bool hashpassword(std::string_view clear, std::string &hash)
{
    if (!sodiumready())
        return false;
    char buffer[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(buffer, clear.data(), clear.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return false;
    hash = buffer;
    return true;
}

} // namespace

void wipetext(std::string &text)
{
    if (!text.empty())
        sodium_memzero(text.data(), text.size());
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
    return crypto_pwhash_str_needs_rehash(terminated.c_str(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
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
        const bool same = sodium_memcmp(typed, held, sizeof typed) == 0;
        sodium_memzero(typed, sizeof typed);
        sodium_memzero(held, sizeof held);
        return same;
    }
    if (!sodiumready())
        return false;
    const std::string terminated(stored);
    return crypto_pwhash_str_verify(terminated.c_str(), clear.data(), clear.size()) == 0;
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
