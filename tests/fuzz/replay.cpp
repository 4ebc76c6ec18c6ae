#include <cstdint>
#include <fstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

/// Gives a fuzz target each line of a file as one input. Fails when there is none.
int main(int argc, char** argv) {
    std::ifstream seeds(argv[argc - 1]);
    int count = 0;
    for (std::string line; std::getline(seeds, line); ++count) {
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(line.data()), line.size());
    }
    return count > 0 ? 0 : 1;
}
