/*
 * Exercises the image loaders and the PNG writer on real files: bad input must fail with a message
 * holding the path and the fault, an SVG must come out at the requested size, and pixels must
 * survive a write and a read. The fixture gives each test its own folder, where the test puts its
 * inputs before loading them back by path. MessageOf turns a thrown error into text that can be
 * searched.
 */
#include "engine/assets/ImageLoader.h"
#include "engine/render/Display.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

using namespace qv;
namespace fs = std::filesystem;

namespace {

class ImageFiles : public ::testing::Test {
protected:
    // One folder a process and test: ctest runs tests side by side, in processes whose addresses may repeat.
    ImageFiles()
        : dir(fs::temp_directory_path() /
              ("qv_images_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        fs::create_directories(dir);
    }
    ~ImageFiles() override { fs::remove_all(dir); }
    fs::path Write(const std::string& name, const std::string& bytes) {
        fs::path p = dir / name;
        std::ofstream(p, std::ios::binary) << bytes;
        return p;
    }
    fs::path dir;
};

// Catches std::runtime_error and what derives from it; another exception escapes and fails the
// test. The text for "nothing thrown" contains none of the searched faults, so a missing error
// fails the checks too.
std::string MessageOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "(no error)";
}

}  // namespace

TEST_F(ImageFiles, BadFilesAreErrorsNamingTheFileAndTheFault) {
    // The explicit length of 16 on cut.png keeps the zero bytes, where a plain literal would end
    // at the first one: 8 bytes of signature, 4 of chunk length and the letters IHDR, with none of
    // the chunk's 13 data bytes.
    struct Case {
        std::string file, bytes;
        bool svg;
        std::string fault;
    } cases[] = {
        {"missing.png", "", false, "does not exist"},
        {"empty.png", "", false, "empty"},
        {"text.png", "hello, not a picture", false, "not a PNG"},
        {"cut.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16), false, "broken"},
        {"notes.svg", "just words", true, "no <svg>"},
    };
    for (const Case& c : cases) {
        fs::path p = dir / c.file;
        // missing.png is not written, while empty.png exists with no bytes; the two must give
        // different faults.
        if (c.file != "missing.png") p = Write(c.file, c.bytes);
        std::string message = MessageOf([&] { c.svg ? (void)LoadSvg(p, 16, 16) : (void)LoadPng(p); });
        EXPECT_NE(message.find(p.string()), std::string::npos) << message;
        EXPECT_NE(message.find(c.fault), std::string::npos) << message;
    }
    EXPECT_NE(MessageOf([&] { LoadSvg(Write("ok.svg", "<svg/>"), 0, 16); }).find("0x16"), std::string::npos);
    EXPECT_NE(MessageOf([&] { LoadImageFile(Write("photo.jpg", "x")); }).find("'.jpg'"), std::string::npos);
}

TEST_F(ImageFiles, SvgIsRasterisedAtTheRequestedSize) {
    fs::path p = Write("badge.svg",
                       R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10">)"
                       R"(<rect x="0" y="0" width="10" height="5" fill="#ff0000"/>)"
                       R"(<rect x="0" y="5" width="10" height="5" fill="#0000ff"/></svg>)");
    Image image = LoadSvg(p, 40, 20);
    ASSERT_EQ(image.Width(), 40);
    ASSERT_EQ(image.Height(), 20);
    // The colours meet at half height, row 10 of 20, so rows 2 and 17 lie well clear of the
    // blended edge. Column 20 is the middle and hits the drawing whether it is stretched or
    // centred.
    const uint8_t* top = image.PixelAt(20, 2);
    const uint8_t* bottom = image.PixelAt(20, 17);
    EXPECT_EQ(top[0], 255);
    EXPECT_EQ(top[2], 0);
    EXPECT_EQ(bottom[2], 255);
    EXPECT_EQ(bottom[3], 255);
    EXPECT_EQ(image.name, "badge");
}

TEST_F(ImageFiles, PngWrittenAndReadBackIsTheSame) {
    Image image(3, 2);
    auto& px = image.MutablePixels();
    // With four bytes a pixel the 24 values run from 0 to 23 * 11 = 253 without wrapping, so a
    // swapped channel or row would show.
    for (size_t i = 0; i < px.size(); ++i) px[i] = static_cast<uint8_t>(i * 11);
    fs::path p = dir / "round.png";
    WritePng(image, p);
    Image back = LoadPng(p);
    ASSERT_EQ(back.Width(), 3);
    ASSERT_EQ(back.Height(), 2);
    EXPECT_EQ(back.Pixels(), image.Pixels());
    EXPECT_NE(MessageOf([&] { WritePng(Image(), dir / "none.png"); }).find("none.png"), std::string::npos);

    // An image of alpha alone keeps a byte a pixel and is written as it draws: white, with that alpha.
    Image alpha = Image::AlphaOnly(3, 2);
    ASSERT_EQ(alpha.Pixels().size(), 6u);
    *alpha.PixelAt(2, 1) = 200;
    EXPECT_EQ(alpha.AlphaAt(2, 1), 200);
    EXPECT_EQ(alpha.AlphaAt(1, 1), 0);
    WritePng(alpha, dir / "alpha.png");
    Image drawn = LoadPng(dir / "alpha.png");
    ASSERT_EQ(drawn.Channels(), 4);
    EXPECT_EQ(drawn.PixelAt(2, 1)[0], 255);
    EXPECT_EQ(drawn.AlphaAt(2, 1), 200);
    EXPECT_EQ(drawn.AlphaAt(0, 0), 0);
}
