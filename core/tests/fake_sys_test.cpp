// The test machine behaves as Windows would where the queries depend on it.
#include "fake_sys.h"

#include <gtest/gtest.h>

#include <array>

#include "win/text.h"

namespace veltrimar::sys {
namespace {

std::array<std::uint8_t, 12> property_query(std::uint32_t id) {
    std::array<std::uint8_t, 12> q{};
    q[0] = static_cast<std::uint8_t>(id);
    return q;
}

TEST(FakeSys, CopiesAtMostTheBufferAndReportsTheScriptedLength) {
    FakeSys fake;
    fake.add_device("\\\\.\\X")
        .on(ioctl_disk_performance, Answer::of(Bytes(20, 7)).with_returned(5000));
    const Handle h = fake.create_file(to_utf16z("\\\\.\\X").c_str(), 0, 3, open_existing);
    std::array<std::uint8_t, 12> out{};
    std::uint32_t returned = 0;
    EXPECT_TRUE(
        fake.device_io_control(h, ioctl_disk_performance, nullptr, 0, out.data(), 8, &returned));
    EXPECT_EQ(returned, 5000u);
    EXPECT_EQ(out[7], 7);
    EXPECT_EQ(out[8], 0);
    EXPECT_TRUE(fake.close_handle(h));
    EXPECT_TRUE(fake.open_handles().empty());
    EXPECT_EQ(fake.bad_closes(), 0);
}

TEST(FakeSys, AnswersInOrderThenRepeatsTheLast) {
    FakeSys fake;
    fake.add_device("d")
        .on(ioctl_disk_performance, Answer::refused())
        .on(ioctl_disk_performance, Answer::of({1}));
    const Handle h = fake.create_file(u"d", 0, 3, open_existing);
    std::uint8_t out = 0;
    std::uint32_t n = 0;
    EXPECT_FALSE(fake.device_io_control(h, ioctl_disk_performance, nullptr, 0, &out, 1, &n));
    EXPECT_TRUE(fake.device_io_control(h, ioctl_disk_performance, nullptr, 0, &out, 1, &n));
    EXPECT_TRUE(fake.device_io_control(h, ioctl_disk_performance, nullptr, 0, &out, 1, &n));
    fake.close_handle(h);
}

TEST(FakeSys, PropertyAnswersByIdAndAccessRule) {
    FakeSys fake;
    fake.add_disk(2).trim(true).health_log(layout::HealthFields{}, generic_read | generic_write);
    const std::u16string path = to_utf16z(FakeSys::physical_drive_path(2));
    const Handle h = fake.create_file(path.c_str(), 0, 3, open_existing);
    auto q = property_query(layout::storage_device_trim_property);
    std::array<std::uint8_t, 64> out{};
    std::uint32_t n = 0;
    EXPECT_TRUE(
        fake.device_io_control(h, ioctl_storage_query_property, q.data(), 12, out.data(), 64, &n));
    EXPECT_EQ(n, 12u);
    q = property_query(layout::storage_device_seek_penalty_property);
    EXPECT_FALSE(
        fake.device_io_control(h, ioctl_storage_query_property, q.data(), 12, out.data(), 64, &n));

    // A protocol query: the log is refused to the access-less handle only.
    std::vector<std::uint8_t> buf(48 + 512);
    layout::put_u32(buf, 0, layout::storage_device_protocol_specific_property);
    layout::put_u32(buf, 12, layout::nvme_data_type_log_page);
    auto ask = [&](Handle handle) {
        return fake.device_io_control(handle, ioctl_storage_query_property, buf.data(), 560,
                                      buf.data(), 560, &n);
    };
    EXPECT_FALSE(ask(h));
    const Handle rw =
        fake.create_file(path.c_str(), generic_read | generic_write, 3, open_existing);
    EXPECT_TRUE(ask(rw));
    EXPECT_EQ(layout::get_u32(buf, 28), 512u);
    fake.close_handle(h);
    fake.close_handle(rw);

    const auto ioctls = fake.calls_of("DeviceIoControl");
    ASSERT_EQ(ioctls.size(), 4u);
    EXPECT_EQ(ioctls[0].property_id, layout::storage_device_trim_property);
    EXPECT_TRUE(ioctls[0].out_zeroed);
    EXPECT_EQ(ioctls[2].data_type, layout::nvme_data_type_log_page);
    EXPECT_TRUE(ioctls[2].in_is_out);
    EXPECT_EQ(ioctls[2].path, FakeSys::physical_drive_path(2));
}

TEST(FakeSys, OpenRefusalsAndUnknownPaths) {
    FakeSys fake;
    fake.add_device("a");
    fake.refuse_open("a", null_handle, generic_read | generic_write);
    EXPECT_EQ(fake.create_file(u"a", generic_read | generic_write, 3, open_existing), null_handle);
    EXPECT_EQ(fake.create_file(u"b", 0, 3, open_existing), invalid_handle);
    const Handle h = fake.create_file(u"a", 0, 3, open_existing);
    EXPECT_EQ(fake.open_handles(), std::vector<Handle>{h});
    fake.close_handle(h);
    EXPECT_FALSE(fake.close_handle(h));
    EXPECT_EQ(fake.bad_closes(), 1);
}

TEST(FakeSys, WindowsDirectoryAsWindowsWritesIt) {
    FakeSys fake;
    fake.windows_directory = u"C:\\Windows";
    std::array<char16_t, 4> small{};
    EXPECT_EQ(fake.get_windows_directory(small.data(), 4), 11u);  // room asked, nothing written
    EXPECT_EQ(small[0], 0);
    std::array<char16_t, 260> buf{};
    EXPECT_EQ(fake.get_windows_directory(buf.data(), 260), 10u);
    EXPECT_EQ(std::u16string(buf.data()), u"C:\\Windows");
    fake.windows_directory_count = 9999;
    EXPECT_EQ(fake.get_windows_directory(buf.data(), 260), 9999u);
}

}  // namespace
}  // namespace veltrimar::sys
