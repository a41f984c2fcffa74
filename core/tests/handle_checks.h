// What every query test checks of the machine afterwards: each handle it opened is
// closed, and nothing asked for access rights but the read-write retry of the log.
#pragma once

#include <gtest/gtest.h>

#include "fake_sys.h"

namespace veltrimar {

inline constexpr std::uint32_t read_write_access = sys::generic_read | sys::generic_write;

inline void expect_handles_released(const sys::FakeSys& fake) {
    EXPECT_TRUE(fake.open_handles().empty());
    EXPECT_EQ(fake.bad_closes(), 0);
    for (const sys::Call& c : fake.calls_of("CreateFileW")) {
        EXPECT_TRUE(c.access == 0 || c.access == read_write_access) << c.path << " " << c.access;
        EXPECT_EQ(c.share, sys::file_share_read | sys::file_share_write) << c.path;
        EXPECT_EQ(c.disposition, sys::open_existing) << c.path;
    }
}

}  // namespace veltrimar
