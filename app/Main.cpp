#include <cstdio>

int main() {
    std::puts("skarvo: the client's start-up chain is not built yet; run scripts/test.sh for the tests.");
    return 0;
}
