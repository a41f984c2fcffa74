// Calls on the stand-in as the queries make them, returning the raw answer.
#pragma once

#include <cstdint>
#include <string>

#include "win/sys/layout.h"
#include "win/sys/linux/linux_sys.h"
#include "win/text.h"

namespace veltrimar::sys::testing {

// Plays the part of a query caller: a path or disk number becomes a handle, and a control code
// sent on that handle comes back as a Reply, with success flag, bytes and reported count kept
// apart. Nothing here closes the handle; that is left to the caller.
struct Reply {
    bool ok = false;
    layout::Bytes bytes;  // the first `returned` bytes of the output buffer
    std::uint32_t returned = 0;
};

inline Handle open_device(Sys& sys, const std::string& path, std::uint32_t access = 0) {
    return sys.create_file(to_utf16z(path).c_str(), access, file_share_read | file_share_write,
                           open_existing);
}

inline Handle open_disk(Sys& sys, std::uint32_t n, std::uint32_t access = 0) {
    return open_device(sys, "\\\\.\\PhysicalDrive" + std::to_string(n), access);
}

inline bool valid(Handle h) { return h != null_handle && h != invalid_handle; }

inline Reply control(Sys& sys, Handle h, std::uint32_t code, const layout::Bytes& in,
                     std::uint32_t out_size = 4096) {
    layout::Bytes out(out_size);
    Reply r;
    r.ok = sys.device_io_control(h, code, in.empty() ? nullptr : in.data(),
                                 static_cast<std::uint32_t>(in.size()), out.data(), out_size, &r.returned);
    // The reported count may exceed the buffer, and the min keeps resize from padding the bytes
    // with zeros: 5000 reported for 4096 leaves 4096 bytes, while `returned` still says 5000.
    out.resize(std::min<std::size_t>(r.returned, out.size()));
    r.bytes = std::move(out);
    return r;
}

inline Reply property(Sys& sys, Handle h, std::uint32_t id, std::uint32_t out_size = 4096) {
    // The query type at offset 4 stays zero, which is the standard query.
    layout::Bytes query(12);
    layout::put_u32(query, 0, id);
    return control(sys, h, ioctl_storage_query_property, query, out_size);
}

}  // namespace veltrimar::sys::testing
