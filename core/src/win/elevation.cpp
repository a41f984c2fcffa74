#include "win/elevation.h"

#include <array>
#include <cstdint>

#include "win/bytes.h"
#include "win/handle.h"

namespace veltrimar {

bool is_process_elevated(sys::Sys& sys) {
    sys::Handle token = sys::null_handle;
    if (!sys.open_process_token(sys::token_query, &token)) return false;
    const UniqueHandle closer(sys, token);

    std::array<std::uint8_t, 4> elevation{};  // TOKEN_ELEVATION
    std::uint32_t returned = 0;
    const bool ok = sys.get_token_information(token, sys::token_elevation_class, elevation.data(),
                                              4, &returned);
    return ok && load_u32(elevation, 0) != 0;
}

}  // namespace veltrimar
