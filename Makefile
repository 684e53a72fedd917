# SPDX-FileCopyrightText: 2026 The solverboard authors
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The two commands: `make run` and `make test`. Each installs what is missing first, and each
# builds what it runs: `make run` the program and the renderer its preview draws with (a build
# folder it makes itself leaves the tests out, so GoogleTest need not be installed), `make test`
# everything, the tests turned on again in a folder `make run` made.
# `make test-sanitize` runs the same suite, and a soak of the window, built with AddressSanitizer
# and UndefinedBehaviorSanitizer in a build folder of its own, then the equation reader's fuzzer
# (clang's libFuzzer) for a fixed number of runs from the seed corpus in tests/fuzz/corpus.
# `make package` builds the Debian package solverboard_VERSION_ARCH.deb in the build folder.
# `make release-check` builds it and runs a distribution's checks on it and on the sources:
# reuse, lintian, hardening-check, and two builds from two clones compared byte for byte.
BUILD_DIR ?= build
BENCH_DIR ?= build-bench
SANITIZE_DIR ?= build-sanitize
FUZZ_DIR ?= build-fuzz
FUZZ_RUNS ?= 200000
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# Extra cmake settings for the build folder, e.g. CMAKE_ARGS=-DSOLVERBOARD_BUILD_TESTS=OFF.
CMAKE_ARGS ?=
# For `make build`: BUILD_TESTS=ON or OFF sets SOLVERBOARD_BUILD_TESTS, empty leaves the folder's
# setting (ON in a new folder); BUILD_TARGETS, when given, are all that is built.
BUILD_TESTS ?=
BUILD_TARGETS ?=
# OFF for a build folder not made yet, else empty: the programs alone need no GoogleTest, and a
# folder the tests were built in keeps them (built again only by `make test`).
BUILD_TESTS_UNLESS_MADE = $(if $(wildcard $(BUILD_DIR)/CMakeCache.txt),,OFF)
# Every date written into the package's files is this one: the date of the changelog's latest
# entry, unless the caller gives another. It reaches only the step that makes the package (the
# resources take the same date from CMake), never apt-get, the program, the benchmarks or the
# tests: fontconfig, for one, stamps the font caches it writes with it, and caches stamped with
# a date that is not their folder's are read as stale by every later program.
SOURCE_DATE_EPOCH ?= $(shell date -d "$$(sed -n 's/^ -- .*  \(.*\)$$/\1/p' packaging/changelog.in | head -n 1)" +%s)
unexport SOURCE_DATE_EPOCH

.PHONY: run test test-sanitize bench package release-check build clean

run:
	@scripts/install-deps.sh
	@$(MAKE) --no-print-directory build BUILD_TESTS=$(BUILD_TESTS_UNLESS_MADE) BUILD_TARGETS="solverboard solverboard-render"
	@scripts/run.sh $(BUILD_DIR)

test:
	@scripts/install-deps.sh --test
	@$(MAKE) --no-print-directory build BUILD_TESTS=ON
	cd $(BUILD_DIR) && ctest --output-on-failure

# Any report ends the program with an error; leaks inside Qt's and the system's own libraries are
# suppressed (tests/sanitize/lsan.supp says which, and why). The build runs the test programs too
# (to list their tests), so it gets the same settings.
test-sanitize: export ASAN_OPTIONS = detect_leaks=1
test-sanitize: export UBSAN_OPTIONS = print_stacktrace=1:halt_on_error=1
test-sanitize: export LSAN_OPTIONS = suppressions=$(CURDIR)/tests/sanitize/lsan.supp:print_suppressions=0
test-sanitize:
	@scripts/install-deps.sh --test
	cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSOLVERBOARD_SANITIZE=ON
	cmake --build $(SANITIZE_DIR) -j $(JOBS)
	cd $(SANITIZE_DIR) && ctest --output-on-failure
	cmake -S tests/fuzz -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++
	cmake --build $(FUZZ_DIR) -j $(JOBS)
	rm -rf $(FUZZ_DIR)/found && mkdir -p $(FUZZ_DIR)/found
	@# New inputs go to the build folder, never into the kept corpus. Leaks are not looked for at
	@# the end: the fonts' own caches (fontconfig's) are still held when libFuzzer exits.
	ASAN_OPTIONS=detect_leaks=0 $(FUZZ_DIR)/equation_fuzzer -runs=$(FUZZ_RUNS) -seed=1 -max_len=300 -artifact_prefix=$(FUZZ_DIR)/ \
		$(FUZZ_DIR)/found tests/fuzz/corpus

package:
	@scripts/install-deps.sh --package
	@$(MAKE) --no-print-directory build BUILD_TESTS=$(BUILD_TESTS_UNLESS_MADE)
	SOURCE_DATE_EPOCH=$(SOURCE_DATE_EPOCH) cmake --build $(BUILD_DIR) --target package

release-check:
	@scripts/install-deps.sh --release
	@$(MAKE) --no-print-directory package
	tests/release/release_check.sh . $(BUILD_DIR)/solverboard_*.deb

# The benchmarks, then the window's start-up against a bare Qt window under Xvfb (hence --test).
bench:
	@scripts/install-deps.sh --test
	cmake -S . -B $(BENCH_DIR) -DCMAKE_BUILD_TYPE=Release -DSOLVERBOARD_BUILD_TESTS=OFF -DSOLVERBOARD_BUILD_BENCH=ON
	cmake --build $(BENCH_DIR) -j $(JOBS)
	$(BENCH_DIR)/bench/solverboard-bench --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true \
	  --benchmark_report_aggregates_only=true
	$(BENCH_DIR)/bench/solverboard-presenter-bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
	bench/startup.sh $(BENCH_DIR)

build:
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(if $(BUILD_TESTS),-DSOLVERBOARD_BUILD_TESTS=$(BUILD_TESTS)) $(CMAKE_ARGS)
	cmake --build $(BUILD_DIR) -j $(JOBS) $(if $(BUILD_TARGETS),--target $(BUILD_TARGETS))

clean:
	rm -rf $(BUILD_DIR) $(BENCH_DIR) $(SANITIZE_DIR)
