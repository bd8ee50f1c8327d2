# Two entry points: `make run` builds and starts qov, `make test` installs what
# the tests need, builds everything twice (optimised, sanitised) and runs all tests.
JOBS ?= $(shell nproc)

.PHONY: run build test deps bench clean

run: build
	./build/release/qov

build:
	@tools/deps.sh build
	cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DQOV_TESTS=OFF -DQOV_BENCH=OFF >/dev/null
	cmake --build build/release -j $(JOBS) --target qov qovwin

test:
	@tools/deps.sh test
	tools/test.sh

bench:
	cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release
	cmake --build build/release -j $(JOBS) --target qov_bench
	./build/release/qov_bench

clean:
	rm -rf build
