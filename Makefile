# The two commands: `make run` and `make test`. Each installs what is missing first.
# `make package` builds the Debian package solverboard_VERSION_ARCH.deb in the build folder.
BUILD_DIR ?= build
BENCH_DIR ?= build-bench
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: run test bench package build clean

run:
	@scripts/install-deps.sh
	@$(MAKE) --no-print-directory build
	@scripts/run.sh $(BUILD_DIR)

test:
	@scripts/install-deps.sh --test
	@$(MAKE) --no-print-directory build
	cd $(BUILD_DIR) && ctest --output-on-failure

package:
	@scripts/install-deps.sh --package
	@$(MAKE) --no-print-directory build
	cmake --build $(BUILD_DIR) --target package

bench:
	@scripts/install-deps.sh
	cmake -S . -B $(BENCH_DIR) -DCMAKE_BUILD_TYPE=Release -DSOLVERBOARD_BUILD_TESTS=OFF -DSOLVERBOARD_BUILD_BENCH=ON
	cmake --build $(BENCH_DIR) -j $(JOBS)
	$(BENCH_DIR)/bench/solverboard-bench

build:
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD_DIR) -j $(JOBS)

clean:
	rm -rf $(BUILD_DIR) $(BENCH_DIR)
