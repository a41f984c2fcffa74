/*
 * Opens the process token, queries its elevation field and reduces the answer to one bool.
 */
#include "win/elevation.h"

#include <array>
#include <cstdint>

#include "win/bytes.h"
#include "win/handle.h"

namespace veltrimar {

namespace {

// TOKEN_ELEVATION, one DWORD: Windows may refuse a buffer not aligned like one.
struct alignas(std::uint32_t) TokenElevation {
    std::array<std::uint8_t, 4> bytes{};
};
static_assert(sizeof(TokenElevation) == 4);
static_assert(alignof(TokenElevation) >= alignof(std::uint32_t));

}  // namespace

bool is_process_elevated(sys::Sys& sys) {
    sys::Handle token = sys::null_handle;
    if (!sys.open_process_token(sys::token_query, &token)) return false;
    // Taken as soon as the open succeeds, so the token is closed on both outcomes of the query
    // below.
    const UniqueHandle closer(sys, token);

    TokenElevation elevation;
    std::uint32_t returned = 0;
    const bool ok = sys.get_token_information(token, sys::token_elevation_class,
                                              elevation.bytes.data(), 4, &returned);
    // A failed query leaves the bytes zero, but ok is still tested first.
    return ok && load_u32(elevation.bytes, 0) != 0;
}

}  // namespace veltrimar
