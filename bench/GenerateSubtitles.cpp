// Writes benchmark input for the frame-tag rewrite:
//   generate_subtitles subtitles PATH BYTES   realistic MicroDVD lines (CRLF, a frame-rate header,
//                                            {y:i} codes, 8-bit text, two tags a line)
//   generate_subtitles closed PATH BYTES      one tag whose body of BYTES is spaces, zeros and digits
//   generate_subtitles unclosed PATH BYTES    the same body with no "}"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

const char* const Phrases[] = {
    "Where were you last night?",
    "I told you, I was at home.",
    "Caf\xE9 au lait, s'il vous pla\xEEt.",
    "Das ist nicht gr\xF6\xDF\x65r als gestern.",
    "\xBFQu\xE9 est\xE1s haciendo aqu\xED?",
    "We have to leave before sunrise.|Nobody can know.",
    "- Hold on!|- I can't, it's too heavy!",
    "He said the ship would be here by noon.",
    "S\xE5 h\xE4r g\xF6r man inte.",
    "Thank you.",
};

class Output {
public:
    explicit Output(const char* path) : file_(std::fopen(path, "wb"))
    {
        if (file_ == nullptr) Fail(path);
    }
    ~Output() { std::fclose(file_); }
    void Put(const char* data, std::size_t size)
    {
        if (std::fwrite(data, 1, size, file_) != size) Fail("write");
    }
    void Put(const std::string& text) { Put(text.data(), text.size()); }
    // Repeats one 64 KiB block, so a body of any size needs no buffer that big; a count of 150000
    // is written as 65536, 65536 and 18928 bytes.
    void Run(char byte, std::uint64_t count)
    {
        const std::string block(1 << 16, byte);
        for (; count > 0;) {
            const std::size_t n = count < block.size() ? static_cast<std::size_t>(count) : block.size();
            Put(block.data(), n);
            count -= n;
        }
    }

private:
    // Fail prints the reason with the system's error text and ends the process with status 1;
    // std::exit still flushes and closes open C streams, though not through this destructor.
    [[noreturn]] static void Fail(const char* what)
    {
        std::perror(what);
        std::exit(1);
    }
    std::FILE* file_;
};

void AppendNumber(std::string& line, std::uint32_t value)
{
    // Sixteen bytes hold any 32-bit value's ten digits, so to_chars cannot fail here and ptr
    // always ends the digits.
    char digits[16];
    line.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

void Subtitles(Output& out, std::uint64_t size)
{
    std::uint64_t written = 0;
    // A fixed seed and a 32-bit linear congruential step make the output the same on every run for
    // the same BYTES.
    std::uint32_t random = 12345;
    std::uint32_t frame = 0;
    std::string line;
    for (std::uint64_t n = 0; written < size; ++n) {
        random = random * 1103515245u + 12345u;
        const std::uint32_t pick = random >> 16;
        line.clear();
        // Every film starts at frame 1 with its frame rate; a film holds about 1500 lines.
        if (n % 1500 == 0) {
            line = "{1}{1}23.976\r\n";
            // The first cue after each header therefore starts between frames 120 and 299.
            frame = 100;
        }
        // With pick 200, the start moves 20 + 20 = 40 frames and the end 30 + 20 = 50 more, giving
        // {140}{190} after a header.
        frame += 20 + pick % 180;
        line += '{';
        AppendNumber(line, frame);
        line += "}{";
        frame += 30 + pick % 90;
        AppendNumber(line, frame);
        line += '}';
        if (pick % 7 == 0) line += "{y:i}";
        line += Phrases[pick % (sizeof Phrases / sizeof Phrases[0])];
        line += "\r\n";
        const std::uint64_t left = size - written;
        // The last line is cut to the bytes left, even mid-tag, so the file holds exactly BYTES
        // bytes.
        if (line.size() > left) line.resize(static_cast<std::size_t>(left));
        out.Put(line);
        written += line.size();
    }
}

void LongBody(Output& out, std::uint64_t size, bool closed)
{
    // The opening brace and the closing "42}" take four bytes, so a closed body totals exactly
    // BYTES; an unclosed one is one byte shorter.
    const std::uint64_t body = size - 4;
    out.Put("{", 1);
    out.Run(' ', body / 2);
    out.Run('0', body - body / 2);
    out.Put(closed ? "42}" : "42", closed ? 3 : 2);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s subtitles|closed|unclosed PATH BYTES\n", argv[0]);
        return 2;
    }
    // Text that is not a number reads as 0.
    const std::uint64_t size = std::strtoull(argv[3], nullptr, 10);
    // PATH is created or emptied before the kind is checked, so an unknown kind still leaves an
    // empty file.
    Output out(argv[2]);
    if (std::strcmp(argv[1], "subtitles") == 0) {
        Subtitles(out, size);
    } else if (std::strcmp(argv[1], "closed") == 0 || std::strcmp(argv[1], "unclosed") == 0) {
        LongBody(out, size, std::strcmp(argv[1], "closed") == 0);
    } else {
        std::fprintf(stderr, "unknown kind %s\n", argv[1]);
        return 2;
    }
    return 0;
}
