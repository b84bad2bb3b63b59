# The two commands of the README, plus benchmarks. Each installs what is missing first.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: play test bench deps release debug clean

deps:
	@scripts/install-deps

release: deps
	cmake -S . -B $(BUILD)/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DDUO_BUILD_TESTS=OFF -DDUO_BUILD_BENCH=ON
	cmake --build $(BUILD)/release -j $(JOBS)

debug: deps
	cmake -S . -B $(BUILD)/debug -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDUO_SANITIZE=ON -DDUO_BUILD_TESTS=ON
	cmake --build $(BUILD)/debug -j $(JOBS)

play: release
	$(BUILD)/release/duo-arcade

test: debug
	cd $(BUILD)/debug && ctest --output-on-failure -j $(JOBS)

bench: release
	@for b in $(BUILD)/release/bench/*_bench $(BUILD)/release/bench/sim_speed; do echo "== $$b"; $$b --benchmark_min_time=0.5; done

clean:
	rm -rf $(BUILD)
