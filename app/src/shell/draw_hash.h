// A fingerprint of a frame's draw data: a frame that would draw exactly what the screen
// already shows is not rendered again (the software renderer of a virtual display
// spends tens of milliseconds on a full window).
#pragma once

#include <cstdint>
#include <cstring>

#include <imgui.h>

namespace veltrimar::shell {

namespace detail {

// 64-bit FNV-1a over 8-byte words, with a multiply-xorshift on the result.
inline std::uint64_t mix(std::uint64_t h, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes + i, 8);
        h = (h ^ word) * 0x100000001B3ull;
    }
    for (; i < size; ++i) h = (h ^ bytes[i]) * 0x100000001B3ull;
    return h;
}

}  // namespace detail

inline std::uint64_t draw_data_hash(const ImDrawData& data) {
    std::uint64_t h = 0xCBF29CE484222325ull;
    const float frame[6] = {data.DisplayPos.x,       data.DisplayPos.y,       data.DisplaySize.x,
                            data.DisplaySize.y,      data.FramebufferScale.x, data.FramebufferScale.y};
    h = detail::mix(h, frame, sizeof frame);
    for (int n = 0; n < data.CmdListsCount; ++n) {
        const ImDrawList& list = *data.CmdLists[n];
        h = detail::mix(h, list.VtxBuffer.Data, list.VtxBuffer.size_in_bytes());
        h = detail::mix(h, list.IdxBuffer.Data, list.IdxBuffer.size_in_bytes());
        for (const ImDrawCmd& cmd : list.CmdBuffer) {
            const std::uintptr_t fields[5] = {reinterpret_cast<std::uintptr_t>(cmd.TextureId),
                                              cmd.VtxOffset, cmd.IdxOffset, cmd.ElemCount,
                                              reinterpret_cast<std::uintptr_t>(cmd.UserCallback)};
            h = detail::mix(h, &cmd.ClipRect, sizeof cmd.ClipRect);
            h = detail::mix(h, fields, sizeof fields);
        }
    }
    return (h ^ (h >> 31)) * 0x7FB5D329728EA185ull;
}

}  // namespace veltrimar::shell
