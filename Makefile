# Two entry points: `make run` builds and starts qov, `make test` installs what
# the tests need, builds everything twice (optimised, sanitised) and runs all
# tests, then a short fuzz run; `make fuzz` runs every fuzz target for
# FUZZ_SECONDS seconds. JOBS sets how many jobs every step runs at a time.
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 600

.PHONY: run build test deps bench peer fuzz clean

run: build
	./build/release/qov

build:
	@tools/deps.sh build
	cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DQOV_TESTS=OFF -DQOV_BENCH=OFF >/dev/null
	cmake --build build/release -j $(JOBS) --target qov qovwin

test:
	@tools/deps.sh test
	JOBS=$(JOBS) tools/test.sh

fuzz:
	@tools/deps.sh test
	JOBS=$(JOBS) tools/fuzz.sh $(FUZZ_SECONDS)

bench:
	cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DQOV_BENCH=ON
	cmake --build build/release -j $(JOBS) --target qov_bench
	./build/release/qov_bench

# The misfit engine against a vectorised numpy script of the same formulas.
peer:
	@tools/deps.sh bench
	cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DQOV_BENCH=ON
	cmake --build build/release -j $(JOBS) --target qov_bench
	/usr/bin/python3 bench/numpy_peer.py ./build/release/qov_bench

clean:
	rm -rf build
