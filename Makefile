# The two commands for people: `make run` starts the program, `make test` runs every test.
# Both install what a fresh Debian or Ubuntu machine lacks first.

BUILD      := build
TEST_BUILD := build/sanitize
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all deps configure run test bench clean

all: deps
	cmake -S . -B $(BUILD) -DKMITY_SANITIZE=OFF -DKMITY_TESTS=OFF
	cmake --build $(BUILD) -j $(JOBS)

deps:
	@bash tools/install-deps.sh

run: all
	cd $(BUILD)/data && ../kmity

test: deps
	cmake -S . -B $(TEST_BUILD) -DKMITY_SANITIZE=ON -DKMITY_TESTS=ON
	cmake --build $(TEST_BUILD) -j $(JOBS)
	cd $(TEST_BUILD) && ctest --output-on-failure -j $(JOBS) --timeout 600

bench: deps
	cmake -S . -B build/bench -DKMITY_SANITIZE=OFF -DKMITY_TESTS=OFF -DKMITY_BENCH=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build/bench -j $(JOBS)
	build/bench/bench/graphics_bench

clean:
	rm -rf $(BUILD)
