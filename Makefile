# The two commands for people: `make run` starts the program, `make test` runs every test.
# Both install what a fresh Debian or Ubuntu machine lacks first.

BUILD      := build
TEST_BUILD := build/sanitize
FUZZ_BUILD := build/fuzz
# Seconds each fuzz target runs in `make fuzz` (make test runs them for 30).
FUZZ_SECONDS ?= 600
# Events of `make soak` and the seed of its generator (make test runs 20000 events).
SOAK_EVENTS ?= 1000000
SOAK_SEED   ?= 20261222
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)

WEB_BUILD  := build/web-obj
WEB_SITE   := build/web
EMSCRIPTEN_ENV := NODE_PATH=/usr/share/nodejs

# The port of `make serve`, and the seconds of `make web-soak` (make test's web-test runs 30).
PORT       ?= 8000
WEB_SOAK_SECONDS ?= 600

.PHONY: all deps configure run test bench fuzz soak clean web web-test web-soak serve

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
	$(MAKE) fuzz FUZZ_SECONDS=30
	$(MAKE) web-test

# The browser version: build/web is a static folder any web server can serve. The data
# files and generated sources come from the native build.
web: all
	@bash tools/install-web-deps.sh
	$(EMSCRIPTEN_ENV) emcmake cmake -S web -B $(WEB_BUILD) -DKMITY_NATIVE_BUILD=$(CURDIR)/$(BUILD) \
	  -DKMITY_WEB_OUTPUT=$(CURDIR)/$(WEB_SITE) >/dev/null
	$(EMSCRIPTEN_ENV) cmake --build $(WEB_BUILD) -j $(JOBS)

# The site on http://localhost:$(PORT)/, each file sent compressed as a web server would.
serve: web
	node web/serve.mjs $(WEB_SITE) $(PORT)

# The browser test: the web build in chromium against the headless host's shots, then random
# input into the page for 30 seconds.
web-test: web
	@bash tools/install-web-deps.sh --test
	node tests/web/browser_test.mjs $(WEB_SITE) $(BUILD)/kmity $(BUILD)/data
	node tests/web/browser_soak.mjs $(WEB_SITE) 30

# Random keys, clicks and taps into the page for ten minutes, watching errors and the heap.
web-soak: web
	@bash tools/install-web-deps.sh --test
	node tests/web/browser_soak.mjs $(WEB_SITE) $(WEB_SOAK_SECONDS)

# The fuzz targets of the readers of outside data (clang's libFuzzer), run side by side.
fuzz: deps
	CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DKMITY_FUZZ=ON -DKMITY_TESTS=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	bash fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

# Random input through every screen of the sanitized program, checking its state after every
# event; replay a failure with the seed it prints.
soak: deps
	cmake -S . -B $(TEST_BUILD) -DKMITY_SANITIZE=ON -DKMITY_TESTS=ON
	cmake --build $(TEST_BUILD) -j $(JOBS) --target hardening_soak_test
	cd $(TEST_BUILD)/tests && KMITY_SOAK_EVENTS=$(SOAK_EVENTS) KMITY_SOAK_SEED=$(SOAK_SEED) \
		./hardening_soak_test --gtest_filter='*RandomInput*'

bench: deps
	cmake -S . -B build/bench -DKMITY_SANITIZE=OFF -DKMITY_TESTS=OFF -DKMITY_BENCH=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build/bench -j $(JOBS)
	build/bench/bench/graphics_bench

clean:
	rm -rf $(BUILD)
