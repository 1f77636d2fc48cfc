#include "afpsn/network/spice_export.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace morvanex::afpsn {
namespace {

// Large enough that the error against an ideal amplifier is far below what is printed,
// small enough to keep the simulator's matrix well conditioned.
constexpr const char* kOpAmpGain = "1e9";

// Full precision and always "." as the point, whatever the process locale says.
std::string number(double v) {
    std::array<char, 32> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v);
    if (ec != std::errc{}) return "0";
    return std::string(buffer.data(), end);
}

void append_line(std::string& out, const std::vector<Section>& line, const std::string& prefix) {
    std::string from = "in";
    for (std::size_t i = 0; i < line.size(); ++i) {
        const Section& s = line[i];
        const std::string k = std::to_string(i + 1);
        const std::string out_node = prefix + k;
        const std::string minus = prefix + k + "m";
        const std::string plus = prefix + k + "p";
        out += "* " + prefix + " section " + k + "\n";
        out += "RI" + out_node + " " + from + " " + minus + " " + number(s.r_in_kohm * 1e3) + "\n";
        out +=
            "RF" + out_node + " " + minus + " " + out_node + " " + number(s.r_fb_kohm * 1e3) + "\n";
        out += "R" + out_node + " " + from + " " + plus + " " + number(s.r_kohm * 1e3) + "\n";
        out += "C" + out_node + " " + plus + " 0 " + number(s.c_nf * 1e-9) + "\n";
        out +=
            "E" + out_node + " " + out_node + " 0 " + plus + " " + minus + " " + kOpAmpGain + "\n";
        from = out_node;
    }
}

}  // namespace

std::string spice_netlist(const Network& network, const SpiceSweep& sweep) {
    std::string out = "AF PSN: upper and lower all-pass lines\n";
    out += "VIN in 0 DC 0 AC 1\n";
    append_line(out, network.upper, "u");
    append_line(out, network.lower, "l");
    out += ".ac dec " + std::to_string(sweep.points_per_decade) + " " + number(sweep.start_hz) +
           " " + number(sweep.stop_hz) + "\n";
    out += ".end\n";
    return out;
}

WriteResult write_file_atomically(const std::string& path, const std::string& text) {
    const std::filesystem::path target(path);
    const std::filesystem::path folder =
        target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    std::string temp = (folder / (target.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return WriteResult::CannotCreate;

    std::size_t written = 0;
    bool ok = true;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n <= 0) {
            ok = false;
            break;
        }
        written += static_cast<std::size_t>(n);
    }
    // mkstemp makes the file private; a saved netlist reads like any other file the user saves.
    ok = ok && ::fchmod(fd, 0644) == 0 && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (!ok) {
        ::unlink(temp.c_str());
        return WriteResult::CannotWrite;
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        return WriteResult::CannotReplace;
    }
    return WriteResult::Ok;
}

}  // namespace morvanex::afpsn
