// STORAGE_PROTOCOL_DATA_DESCRIPTOR of an NVMe protocol query, header included.
#include "fuzz_answer.h"
#include "win/handle.h"
#include "win/nvme.h"
#include "win/text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace veltrimar;
    sys::FakeSys fake;
    const std::string path = sys::FakeSys::physical_drive_path(0);
    // The pair 50, 2 must match the query below, because the fake finds an answer by property id
    // and data type.
    fake.add_device(path).on_protocol(50, 2, fuzz::answer_from(data, size));
    {
        // The block closes the handle before require_clean, which aborts on one still open.
        const UniqueHandle h(fake, fake.create_file(to_utf16z(path).c_str(), 0, 3, 3));
        const auto got = query_nvme_protocol_data(fake, h.get(), 50, 2, 2, 512);
        // Data is returned at the full 512 bytes asked for or not at all.
        if (got && got->size() != 512) std::abort();
    }
    fuzz::require_clean(fake);
    return 0;
}
