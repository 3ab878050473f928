// Loses a block on purpose, which the leak checker must find as the program ends.

#include <cstdlib>

namespace {

void* volatile lastBlock = nullptr;

} // namespace

int main() {
    lastBlock = std::malloc(64);
    lastBlock = nullptr;
    return EXIT_SUCCESS;
}
