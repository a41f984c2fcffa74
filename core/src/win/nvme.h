// NVMe Identify Controller and SMART / Health log through protocol-specific queries.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "types.h"
#include "win/sys/sys.h"

namespace veltrimar {

NvmeReport query_nvme(sys::Sys& sys, sys::Handle device);
// One protocol-specific query; exactly `length` bytes or nothing.
std::optional<std::vector<std::uint8_t>> query_nvme_protocol_data(
    sys::Sys& sys, sys::Handle device, std::uint32_t property_id, std::uint32_t data_type,
    std::uint32_t request_value, std::uint32_t length);
std::string identify_ascii_field(std::span<const std::uint8_t> identify, std::size_t start,
                                 std::size_t width);

// Digests of the two answers; each needs the full structure (4096 and 512 bytes).
NvmeIdentity parse_identify(std::span<const std::uint8_t, 4096> data);
NvmeHealth parse_health_log(std::span<const std::uint8_t, 512> data);

}  // namespace veltrimar
