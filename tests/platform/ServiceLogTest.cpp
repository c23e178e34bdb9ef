/*
 * Checks that the service log keeps within its size limit, carries on after being reopened, and
 * masks secrets. The first test uses ServiceLog directly on a fresh folder and compares its lines
 * in memory with the file. The second goes through the running services and searches the whole log
 * text.
 */
#include "platform/ServiceLog.h"
#include "tests/platform/ServicesFixture.h"

#include <fstream>

using namespace qv;
using namespace qv::platform;
using namespace qv::platform::testing;

TEST(ServiceLog, StaysBoundedDroppingTheOldestLines) {
    const auto folder = FreshFolder();
    const size_t limit = 4096;
    {
        ServiceLog log(folder, limit);
        // Each line takes at least 52 bytes, so 500 of them pass 26,000 and the 4096-byte limit
        // forces many drops.
        for (int i = 0; i < 500; ++i)
            log.Write("analytics", "Design", Json(Json::ObjectType{{"event", Json("e" + std::to_string(i))}}));
        EXPECT_LE(log.Bytes(), limit);
        EXPECT_LE(std::filesystem::file_size(folder / "services.log"), limit);
        EXPECT_NE(log.Lines().back().find("\"e499\""), std::string::npos);
        EXPECT_EQ(log.Lines().front().find("\"e0\""), std::string::npos);
    }
    // A later run continues the file, and the file is exactly the kept lines.
    ServiceLog again(folder, limit);
    // A copy, so its size still gives the count before the next Write.
    const auto kept = again.Lines();
    ASSERT_FALSE(kept.empty());
    EXPECT_NE(kept.back().find("\"e499\""), std::string::npos);
    again.Write("store", "Restore");
    // The log is still open here, so Write must have put its line in the file before returning.
    std::ifstream in(folder / "services.log");
    std::string line, last;
    size_t count = 0;
    while (std::getline(in, line)) last = line, ++count;
    EXPECT_EQ(count, kept.size() + 1);
    EXPECT_EQ(last, R"({"service":"store","call":"Restore"})");
    std::filesystem::remove_all(folder);
}

TEST_F(ServicesTest, LogHoldsNoSecret) {
    auto& s = Start(R"({"ads": {"initializeDelaySeconds": 0}})");
    std::string token;
    s.Push().onTokenReceived.Subscribe([&](std::string t) {
        token = t;
        s.GetAttribution().SetDeviceToken(t);
    });
    s.Push().Start();
    Ticks(2);
    // Without a token, the search for it below would prove nothing.
    ASSERT_FALSE(token.empty());
    // Even a caller that names a secret argument gets it masked.
    s.CallLog().Write("ads", "SetUser", Json(Json::ObjectType{{"advertisingId", Json("ADID-42")}}));
    s.GetAnalytics().Progression(ProgressionStatus::Complete, "005", "", -1);
    const std::string text = LogText();
    EXPECT_EQ(text.find(token), std::string::npos);
    EXPECT_EQ(text.find("ADID-42"), std::string::npos);
    // The log records that a token was given, not the token itself.
    EXPECT_NE(text.find(R"("call":"SetDeviceToken","given":true)"), std::string::npos);
    EXPECT_NE(text.find(R"("advertisingId":"<given>")"), std::string::npos);
    // Ordinary arguments stay readable; masking is only for the secret ones.
    EXPECT_NE(text.find(R"("level":"005")"), std::string::npos);
}
