/*
 * Checks that drawn pictures are kept on disk and read back by a later start, and that a file
 * which cannot be used is refused and drawn anew. The fixture gives each test a temporary folder,
 * a picture that counts its drawings and a sink that collects log lines. Start() sends the picture
 * through a new cache and the shared PreparedPictures, then takes it out again. The draw count
 * then tells reading from drawing, and the log line tells why a file was refused. Other tests call
 * the cache directly to check the disk reserve and the removal of leftovers.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/raster/PreparedPictures.h"
#include "engine/sdl/PictureFileCache.h"
#include "platform/Log.h"

namespace wordfill {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps every byte as stored. A file that cannot be opened reads as an empty string,
// so a comparison with expected bytes fails rather than throws.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary that closes at the end of the statement, so the bytes are written out
// before the next line opens the file. A failed write is not reported here.
void WriteAll(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

class PictureFileCacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the six X characters in place, so the pattern has to
        // be a mutable string, and root is set only after the call.
        std::string pattern = (fs::temp_directory_path() / "wordfill_picture_cache_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        // Only the path is set. The cache makes the folder when it needs it, which leaves a test
        // free to put a plain file there first.
        folder = root / "picture-cache";
        auto p = std::make_shared<Picture>();
        p->key = "test/gradient";
        // Captures the fixture, so copies of this picture under another key add to the same
        // counter. The colour depends on x and y, so shifted or swapped rows would show: pixel
        // (39, 29) is 0xFF011191, from 39 * 7 = 0x111 moved up 8 bits and 29 * 5 = 0x91.
        p->draw = [this](PixelImage& image) {
            ++drawn;
            for (int y = 0; y < image.height; ++y)
                for (int x = 0; x < image.width; ++x)
                    image.At(x, y) = 0xFF000000u | uint32_t(x * 7) << 8 | uint32_t(y * 5);
        };
        picture = p;
        SetLogSink([this](std::string_view line) { logLines.emplace_back(line); });
    }
    // The sink captures this fixture, so it is replaced before the fixture is destroyed.
    // PreparedPictures outlives the test, and a picture prepared but not taken would otherwise be
    // met by the next one.
    void TearDown() override {
        SetLogSink({});
        PreparedPictures::Instance().Clear();
        // With an error code remove_all reports a failure there instead of throwing out of
        // TearDown.
        std::error_code error;
        fs::remove_all(root, error);
    }

    // A start: the picture prepared through a cache of `build` on the folder, then taken as the
    // frame would take it.
    PixelImage Start(const std::string& build = "build A") {
        // A new cache object for each call, so nothing it remembers in memory carries over and
        // only the folder links one start to the next.
        PictureFileCache cache(folder, build);
        PreparedPictures::Instance().Prepare({{picture, width, height}}, 2, &cache);
        auto image = PreparedPictures::Instance().Take(*picture, width, height);
        EXPECT_TRUE(image.has_value());
        return image ? std::move(*image) : PixelImage();
    }
    // Asks the cache for the path, so the tests do not depend on how files are named. It follows
    // the current width and height.
    fs::path FileOfPicture() const {
        return PictureFileCache(folder, "build A").FileFor(picture->key, width, height);
    }

    // The picture's size; tests of large pictures (read into blocks of their own) change it.
    int width = 40, height = 30;

    fs::path root, folder;
    PicturePtr picture;
    int drawn = 0;
    std::vector<std::string> logLines;
};

// The count staying at 1 after the second start is the proof of reading: a picture drawn again
// would have equal pixels too.
TEST_F(PictureFileCacheTest, ALaterStartReadsThePicturesOfTheFirstInsteadOfDrawingThem) {
    const PixelImage first = Start();
    EXPECT_EQ(drawn, 1);
    ASSERT_TRUE(fs::exists(FileOfPicture()));
    const PixelImage second = Start();
    EXPECT_EQ(drawn, 1) << "read from the cache";
    EXPECT_EQ(second.width, 40);
    EXPECT_EQ(second.height, 30);
    EXPECT_EQ(second.pixels, first.pixels);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // vector.
    EXPECT_TRUE(logLines.empty()) << logLines.front();
    // Another size of the same picture is a picture of its own.
    PictureFileCache cache(folder, "build A");
    EXPECT_FALSE(cache.Load(picture->key, 41, 30).has_value());
}

TEST_F(PictureFileCacheTest, ALargePictureIsReadBackPixelForPixel) {
    // 2.6 MB: read into a block of its own, advised huge pages.
    width = 1024;
    height = 640;
    const PixelImage first = Start();
    EXPECT_EQ(drawn, 1);
    const PixelImage second = Start();
    EXPECT_EQ(drawn, 1) << "read from the cache";
    EXPECT_EQ(second.width, 1024);
    EXPECT_EQ(second.height, 640);
    // Compared as a plain truth value, so a failure says that the pixels differ without printing
    // any of them.
    EXPECT_TRUE(second.pixels == first.pixels);
    EXPECT_TRUE(logLines.empty()) << logLines.front();
}

TEST_F(PictureFileCacheTest, ADamagedOrForeignFileIsNeverUsedButToldAndDrawnAnew) {
    // A small picture, and one large enough (2.6 MB) to be read into a large block.
    for (const auto& [w, h] : std::vector<std::pair<int, int>>{{40, 30}, {1024, 640}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        width = w;
        height = h;
        std::error_code removed;
        // Each size begins with no folder, so the Start() below has to draw and write the file
        // that serves as the good copy.
        fs::remove_all(folder, removed);
        Start();
        const std::string good = ReadAll(FileOfPicture());
        // Also guards the subtraction below, which would wrap round in size_t if the file were
        // smaller than its pixels. The pixels take the last w * h * 4 bytes, 4800 for 40x30, and
        // what stands before them is the header.
        ASSERT_GT(good.size(), size_t(w) * size_t(h) * 4u);
        const size_t pixelsAt = good.size() - size_t(w) * size_t(h) * 4;
        struct Damage {
            const char* name;
            std::function<std::string(std::string)> apply;
            // A part of the log line expected for this damage, so a refusal for the wrong reason
            // fails too.
            const char* told;
        };
        // Each entry makes a bad file from the good bytes. Swapping the first 8 bytes for 8 others
        // keeps the length, so only the format mark is wrong. The four bytes at offset 16 become
        // 0x7FFFFFFF read as little-endian, a key length far beyond the file, which must be
        // refused as a damaged header.
        const std::vector<Damage> damages = {
            {"empty", [](std::string) { return std::string(); }, "cut short"},
            {"header cut", [](std::string bytes) { return bytes.substr(0, 12); }, "cut short"},
            {"pixels cut", [](std::string bytes) { return bytes.substr(0, bytes.size() - 1); }, "cut short"},
            {"a byte more", [](std::string bytes) { return bytes + "x"; }, "longer than its picture"},
            {"one pixel changed",
             [pixelsAt](std::string bytes) {
                 // Flipping one bit is sure to change the byte, and byte 100 lies in the 26th
                 // pixel. Length and header stay right, so only the checksum can notice.
                 bytes[pixelsAt + 100] = char(bytes[pixelsAt + 100] ^ 0x10);
                 return bytes;
             },
             "checksum"},
            {"another format", [](std::string bytes) { return bytes.replace(0, 8, "NOTAPICT"); },
             "not a picture file"},
            {"absurd key length",
             [](std::string bytes) { return bytes.replace(16, 4, std::string("\xff\xff\xff\x7f", 4)); },
             "damaged header"},
            {"garbage", [](std::string bytes) { return std::string(bytes.size(), '\x5a'); },
             "not a picture file"},
        };
        for (const Damage& damage : damages) {
            SCOPED_TRACE(damage.name);
            // The damage is applied to the good bytes, not to the file on disk, so one damage does
            // not build on another.
            WriteAll(FileOfPicture(), damage.apply(good));
            logLines.clear();
            const int drawnBefore = drawn;
            const PixelImage image = Start();
            EXPECT_EQ(drawn, drawnBefore + 1) << "drawn anew";
            ASSERT_EQ(logLines.size(), 1u);
            EXPECT_NE(logLines[0].find(FileOfPicture().string()), std::string::npos) << logLines[0];
            EXPECT_NE(logLines[0].find(damage.told), std::string::npos) << logLines[0];
            // Byte for byte equality also requires that saving the same picture twice gives the
            // same file, with nothing in it that varies between runs.
            EXPECT_EQ(ReadAll(FileOfPicture()), good) << "written again whole";
        }
        // A file of another build (its drawing may have changed) is drawn anew too.
        logLines.clear();
        const int drawnBefore = drawn;
        // The last round left a good file of build A. That build B finds it and names the reason
        // shows that the build is checked inside the file and is not part of its name.
        Start("build B");
        EXPECT_EQ(drawn, drawnBefore + 1);
        ASSERT_EQ(logLines.size(), 1u);
        EXPECT_NE(logLines[0].find("another build"), std::string::npos) << logLines[0];
    }
}

TEST_F(PictureFileCacheTest, AFifoOrALinkInAFilesPlaceNeitherHangsNorIsRead) {
    Start();
    const fs::path elsewhere = root / "elsewhere.pixels";
    // The link will lead to a whole and valid picture, so a cache that followed it would load it
    // and the draw count would not rise.
    fs::rename(FileOfPicture(), elsewhere);
    fs::create_symlink(elsewhere, FileOfPicture());
    const int drawnBefore = drawn;
    logLines.clear();
    Start();
    EXPECT_EQ(drawn, drawnBefore + 1) << "not read through the link";
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find("is a link"), std::string::npos) << logLines[0];
    EXPECT_FALSE(fs::is_symlink(FileOfPicture())) << "replaced by a file of its own";
    // mkfifo fails on a path that exists, so the file written by the last start has to go first.
    fs::remove(FileOfPicture());
    ASSERT_EQ(mkfifo(FileOfPicture().c_str(), 0600), 0);
    logLines.clear();
    Start();  // a blocking open would wait here for ever
    EXPECT_EQ(drawn, drawnBefore + 2);
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find("not a regular file"), std::string::npos) << logLines[0];
    EXPECT_TRUE(fs::is_regular_file(FileOfPicture()));
}

TEST_F(PictureFileCacheTest, AFileUnderAnotherPicturesNameIsRefused) {
    PictureFileCache cache(folder, "build A");
    // The same size as the fixture's picture, so after the copy neither size nor checksum is wrong
    // and only the key stored in the file gives it away.
    PixelImage other(40, 30, 0xFF112233u);
    cache.Save("test/other", other);
    fs::copy_file(cache.FileFor("test/other", 40, 30), FileOfPicture());
    EXPECT_FALSE(cache.Load(picture->key, 40, 30).has_value());
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find("holds another picture"), std::string::npos) << logLines[0];
    // The original still loads under its own name, so the refusal came from the mismatch of name
    // and key and not from the contents.
    EXPECT_EQ(cache.Load("test/other", 40, 30)->pixels, other.pixels);
}

TEST_F(PictureFileCacheTest, OnlyThisStartsPicturesAreKept) {
    {
        // A separate cache object stands for an earlier start. It has the same build, so its file
        // is valid, and goes only because the later cache did not use it.
        PictureFileCache old(folder, "build A");
        old.Save("test/old screen", PixelImage(8, 8, 0xFFFFFFFFu));
    }
    WriteAll(folder / "leftover.pixels.part123", "half");
    PictureFileCache cache(folder, "build A");
    PreparedPictures::Instance().Prepare({{picture, 40, 30}}, 1, &cache);
    // Has to come after Prepare, which is how this cache learns that the picture is in use.
    cache.RemoveUnused();
    std::vector<fs::path> left;
    for (const auto& entry : fs::directory_iterator(folder)) left.push_back(entry.path());
    EXPECT_EQ(left, std::vector<fs::path>{FileOfPicture()});
}

// A link left in the folder (one pointing nowhere too) stops nothing: every file of no use goes,
// whatever order the folder lists them in, and the links with them; a file a link points to stays.
TEST_F(PictureFileCacheTest, ALinkInTheFolderKeepsNoLeftoverFromBeingRemoved) {
    fs::create_directories(folder);
    // The order of a directory listing is unspecified, so files are made both before and after the
    // links to make it likely that some are listed behind a link.
    for (int i = 0; i < 10; ++i) WriteAll(folder / ("before" + std::to_string(i) + ".pixels"), "old");
    fs::create_symlink(root / "nowhere", folder / "dangling.pixels");
    WriteAll(root / "outside", "not ours");
    fs::create_symlink(root / "outside", folder / "outside.pixels");
    for (int i = 0; i < 10; ++i) WriteAll(folder / ("after" + std::to_string(i) + ".pixels"), "old");
    PictureFileCache cache(folder, "build A");
    PreparedPictures::Instance().Prepare({{picture, 40, 30}}, 1, &cache);
    cache.RemoveUnused();
    std::vector<fs::path> left;
    for (const auto& entry : fs::directory_iterator(folder)) left.push_back(entry.path());
    EXPECT_EQ(left, std::vector<fs::path>{FileOfPicture()});
    EXPECT_EQ(ReadAll(root / "outside"), "not ours");
}

// The save shares the disk: a picture is not kept when it would leave less than the reserve free.
// No disk here has an exabyte to spare; told once, and the pictures still come.
TEST_F(PictureFileCacheTest, APictureThatWouldEatIntoTheSavesReserveIsNotKept) {
    PictureFileCache cache(folder, "build A", uint64_t(1) << 60);
    auto second = std::make_shared<Picture>(*picture);
    // The copy has its own key, so the original keeps its name and the two count as different
    // pictures.
    second->key = "test/second";
    PreparedPictures::Instance().Prepare({{picture, 40, 30}, {second, 20, 20}}, 1, &cache);
    EXPECT_TRUE(PreparedPictures::Instance().Take(*picture, 40, 30).has_value());
    EXPECT_TRUE(PreparedPictures::Instance().Take(*second, 20, 20).has_value());
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find("kept for the save"), std::string::npos) << logLines[0];
    EXPECT_FALSE(fs::exists(FileOfPicture()));
    // is_empty throws for a path that does not exist, so this also needs the folder to have been
    // made although no picture was kept.
    EXPECT_TRUE(fs::is_empty(folder)) << "no part file left behind";
    // Without a reserve the same disk keeps it.
    PictureFileCache usual(folder, "build A", 0);
    usual.Save(picture->key, PixelImage(40, 30, 0xFF445566u));
    EXPECT_TRUE(fs::exists(FileOfPicture()));
}

TEST_F(PictureFileCacheTest, AFolderThatCannotBeWrittenIsToldOnceAndThePicturesStillCome) {
    // A plain file in the folder's place stops every user, root too, while permission bits would
    // not stop root.
    WriteAll(folder, "a file where the folder should be");
    PictureFileCache cache(folder, "build A");
    auto second = std::make_shared<Picture>(*picture);
    second->key = "test/second";
    PreparedPictures::Instance().Prepare({{picture, 40, 30}, {second, 20, 20}}, 1, &cache);
    EXPECT_TRUE(PreparedPictures::Instance().Take(*picture, 40, 30).has_value());
    EXPECT_TRUE(PreparedPictures::Instance().Take(*second, 20, 20).has_value());
    // Two pictures could not be kept, yet a single line is expected.
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find("cannot keep pictures"), std::string::npos) << logLines[0];
    cache.RemoveUnused();  // nothing to list, nothing thrown
}

}  // namespace
}  // namespace wordfill
