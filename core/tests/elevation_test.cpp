#include "win/elevation.h"

#include <gtest/gtest.h>

#include "fake_sys.h"

namespace veltrimar {
namespace {

using sys::Answer;
using sys::FakeSys;

class IsProcessElevated : public ::testing::Test {
  protected:
    void TearDown() override {
        EXPECT_TRUE(fake.open_handles().empty());
        EXPECT_EQ(fake.bad_closes(), 0);
        for (const sys::Call& c : fake.calls_of("OpenProcessToken")) {
            EXPECT_EQ(c.access, sys::token_query);
            EXPECT_TRUE(c.out_zeroed);  // the token handle is preset to null
        }
        for (const sys::Call& c : fake.calls_of("GetTokenInformation")) {
            EXPECT_EQ(c.code, sys::token_elevation_class);
            EXPECT_EQ(c.out_size, 4u);
            EXPECT_TRUE(c.out_zeroed);
            EXPECT_EQ(c.returned_on_entry, 0u);
        }
    }
    FakeSys fake;
};

TEST_F(IsProcessElevated, FollowsTokenIsElevated) {
    const struct {
        sys::Bytes value;
        bool elevated;
    } cases[] = {
        {{0, 0, 0, 0}, false}, {{1, 0, 0, 0}, true}, {{0, 1, 0, 0}, true}, {{0, 0, 0, 0x80}, true}};
    for (const auto& c : cases) {
        FakeSys machine;
        machine.token_information[sys::token_elevation_class] = Answer::of(c.value);
        EXPECT_EQ(is_process_elevated(machine), c.elevated);
        EXPECT_TRUE(machine.open_handles().empty());
        ASSERT_EQ(machine.calls_of("CloseHandle").size(), 1u);
        EXPECT_EQ(machine.calls_of("CloseHandle")[0].handle,
                  machine.calls_of("OpenProcessToken")[0].handle);
    }
}

TEST_F(IsProcessElevated, NoTokenMeansNotElevatedAndNothingToClose) {
    fake.token_opens = false;
    fake.token_information[sys::token_elevation_class] = Answer::of({1, 0, 0, 0});
    EXPECT_FALSE(is_process_elevated(fake));
    EXPECT_TRUE(fake.calls_of("CloseHandle").empty());
    EXPECT_TRUE(fake.calls_of("GetTokenInformation").empty());
}

TEST_F(IsProcessElevated, AFailedQueryIsNotElevatedWhateverTheBufferHolds) {
    Answer refused = Answer::of({1, 1, 1, 1});
    refused.success = false;
    fake.token_information[sys::token_elevation_class] = refused;
    EXPECT_FALSE(is_process_elevated(fake));
    EXPECT_EQ(fake.calls_of("CloseHandle").size(), 1u);
}

}  // namespace
}  // namespace veltrimar
