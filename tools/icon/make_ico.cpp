// Packs PNG images into one .ico file with PNG-compressed entries, each image's bytes
// unchanged. Built and run on the build machine by the Windows build.
//   make_ico out.ico a.png b.png ...
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// Returns false only if the file can't be opened or the stream ends up in error. An empty file
// gives true with an empty `out`, so the caller must check the size itself.
bool read_file(const char* path, Bytes& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return in.good() || in.eof();
}

// Low byte first, whatever the host's byte order: 0x0102 becomes 02 01. Bits above the low 16 are
// dropped.
void put16(Bytes& b, std::uint32_t v) {
    b.push_back(static_cast<unsigned char>(v & 0xFF));
    b.push_back(static_cast<unsigned char>((v >> 8) & 0xFF));
}

void put32(Bytes& b, std::uint32_t v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

// PNG stores its integers high byte first, the reverse of put16 and put32. There is no bounds
// check: `at + 3` must lie inside `b`.
std::uint32_t be32(const Bytes& b, std::size_t at) {
    return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) |
           (std::uint32_t{b[at + 2]} << 8) | std::uint32_t{b[at + 3]};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: make_ico out.ico image.png...\n", stderr);
        return 2;
    }
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<Bytes> images;
    Bytes header;
    put16(header, 0);  // reserved
    put16(header, 1);  // icon
    put16(header, static_cast<std::uint32_t>(argc - 2));
    // Image data starts after the 6-byte header and one 16-byte entry per image: with two images
    // the first lies at 38, and if it is 1000 bytes long the second lies at 1038.
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(argc - 2);
    for (int i = 2; i < argc; ++i) {
        Bytes png;
        // 33 bytes hold the 8-byte signature and the whole IHDR chunk (8 + 13 + 4), which keeps
        // the reads at 16 and 20 in range.
        if (!read_file(argv[i], png) || png.size() < 33 ||
            !std::equal(std::begin(signature), std::end(signature), png.begin())) {
            std::fprintf(stderr, "make_ico: %s is not a PNG file\n", argv[i]);
            return 1;
        }
        const std::uint32_t width = be32(png, 16);
        const std::uint32_t height = be32(png, 20);
        if (width == 0 || width > 256 || height == 0 || height > 256) {
            std::fprintf(stderr, "make_ico: %s is larger than 256 pixels\n", argv[i]);
            return 1;
        }
        header.push_back(static_cast<unsigned char>(width & 0xFF));  // 256 is stored as 0
        header.push_back(static_cast<unsigned char>(height & 0xFF));
        header.push_back(0);  // no palette
        header.push_back(0);
        put16(header, 1);   // planes
        put16(header, 32);  // bits per pixel
        put32(header, static_cast<std::uint32_t>(png.size()));
        put32(header, offset);
        offset += static_cast<std::uint32_t>(png.size());
        // Moved only after its size has been used above; the order here must match the entries,
        // whose offsets assume it.
        images.push_back(std::move(png));
    }
    // Opened only once every input has passed, so a rejected image leaves an existing output file
    // untouched.
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(header.data()), static_cast<std::streamsize>(header.size()));
    for (const Bytes& png : images) {
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
    // Closing flushes what is still buffered, so the test below also catches a late write failure,
    // as well as a failed open.
    out.close();
    if (!out) {
        std::fprintf(stderr, "make_ico: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
