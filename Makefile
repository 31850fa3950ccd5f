# SPDX-License-Identifier: GPL-3.0-or-later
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

DEB_BUILD  := build/deb
WEB_BUILD  := build/web-obj
WEB_SITE   := build/web
EMSCRIPTEN_ENV := NODE_PATH=/usr/share/nodejs

# What the program's build reads, and what `make run` needs of it. When none of the inputs is
# newer than the last build and the outputs are there, `make run` starts the program at once
# (a build that finds nothing to do still takes the better part of a second).
BUILD_INPUTS := $(shell find CMakeLists.txt platform core help input instruments screens shell tools data \
                  -type f 2>/dev/null)
RUN_FILES    := $(BUILD)/kmity $(addprefix $(BUILD)/data/,help.hlp obr.pic CS08.CHR)
BUILT        := $(BUILD)/.built
# The packages were found installed since tools/install-deps.sh (their list) last changed.
DEPS_CHECKED := $(BUILD)/.packages-checked
# The port of `make serve`, and the seconds of `make web-soak` (make test's web-test runs 30).
PORT       ?= 8000
WEB_SOAK_SECONDS ?= 600

.PHONY: all deps configure run test bench fuzz soak clean web web-test web-soak serve deb FORCE

all: $(DEPS_CHECKED) $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)
	@touch $(BUILT)

deps: $(DEPS_CHECKED)

$(DEPS_CHECKED): tools/install-deps.sh
	@bash tools/install-deps.sh
	@mkdir -p $(BUILD) && touch $@

# Configured once; later builds configure again by themselves when a CMakeLists.txt changes.
$(BUILD)/CMakeCache.txt: | $(DEPS_CHECKED)
	cmake -S . -B $(BUILD) -DKMITY_SANITIZE=OFF -DKMITY_TESTS=OFF

$(BUILT): $(DEPS_CHECKED) $(BUILD)/CMakeCache.txt $(BUILD_INPUTS) \
          $(if $(filter-out $(wildcard $(RUN_FILES)),$(RUN_FILES)),FORCE)
	cmake --build $(BUILD) -j $(JOBS)
	@touch $@

run: $(BUILT)
	cd $(BUILD)/data && ../kmity

test: deps
	cmake -S . -B $(TEST_BUILD) -DKMITY_SANITIZE=ON -DKMITY_TESTS=ON
	cmake --build $(TEST_BUILD) -j $(JOBS)
	cd $(TEST_BUILD) && ctest --output-on-failure -j $(JOBS) --timeout 600
	$(MAKE) fuzz FUZZ_SECONDS=30
	$(MAKE) web-test

# The Debian package, built for /usr with what the machine has (nothing is fetched): the
# program, its data in /usr/share/kmity, the menu entry, the icon, the AppStream metadata, the
# man pages, the copyright file and the changelog. KMITY_MAINTAINER="Name <mail>" names the
# package's maintainer.
deb: deps
	bash tools/build-deb.sh . $(DEB_BUILD) $(JOBS)
	@ls $(DEB_BUILD)/*.deb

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
	cmake --build $(TEST_BUILD) -j $(JOBS) --target program_soak_test
	cd $(TEST_BUILD)/tests && KMITY_SOAK_EVENTS=$(SOAK_EVENTS) KMITY_SOAK_SEED=$(SOAK_SEED) \
		./program_soak_test --gtest_filter='*RandomInput*'

bench: deps
	cmake -S . -B build/bench -DKMITY_SANITIZE=OFF -DKMITY_TESTS=OFF -DKMITY_BENCH=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build/bench -j $(JOBS)
	build/bench/bench/graphics_bench
	build/bench/bench/instruments_bench

clean:
	rm -rf $(BUILD)
