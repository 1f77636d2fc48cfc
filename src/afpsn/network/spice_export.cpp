#include "afpsn/network/spice_export.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "afpsn/network/network_circuit.h"
#include "common/circuit/spice.h"

namespace morvanex::afpsn {

std::string spice_netlist(const Network& network, const SpiceSweep& sweep) {
    return circuit::spice_text(network_circuit(network).netlist,
                               "AF PSN: upper and lower all-pass lines",
                               {sweep.points_per_decade, sweep.start_hz, sweep.stop_hz});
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
