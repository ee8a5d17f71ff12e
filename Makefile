# The two everyday commands are `make play` and `make test`; both set everything up first.
JOBS ?= $(shell nproc)
GENERATOR := $(shell command -v ninja >/dev/null 2>&1 && echo "-G Ninja")
LAUNCHER := $(shell command -v ccache >/dev/null 2>&1 && echo "-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache")
export CCACHE_BASEDIR := $(CURDIR)
CTEST := ctest --output-on-failure -j $(JOBS) --timeout 600

.PHONY: setup build play test build-asan test-asan build-tsan test-tsan bench format check-format tidy build-fuzz fuzz \
	balance-report build-web web play-web test-web

setup:
	@scripts/setup

build/build.ninja build/Makefile:
	cmake -S . -B build $(GENERATOR) $(LAUNCHER)

build: setup build/build.ninja
	cmake --build build -j $(JOBS)

play: build
	build/bin/tycoon $(ARGS)

test: build
	cd build && $(CTEST)

build-asan: setup
	cmake -S . -B build-asan $(GENERATOR) $(LAUNCHER) -DTYCOON_SANITIZE=address -DCMAKE_BUILD_TYPE=Debug
	cmake --build build-asan -j $(JOBS)

test-asan: build-asan
	cd build-asan && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 $(CTEST)

build-tsan: setup
	cmake -S . -B build-tsan $(GENERATOR) $(LAUNCHER) -DTYCOON_SANITIZE=thread
	cmake --build build-tsan -j $(JOBS) --target tsan_tests

test-tsan: build-tsan
	cd build-tsan && TSAN_OPTIONS=halt_on_error=1 $(CTEST) -L tsan

# libFuzzer targets (clang, address + undefined behaviour), every target in build-fuzz/fuzz
# run in turn with a fixed seed, FUZZ_TOTAL_SECONDS shared between them (or FUZZ_SECONDS
# each); any crash fails. Seeds of FOLDER_NAME_fuzz: fuzz/FOLDER/corpus/NAME when that
# exists, else fuzz/FOLDER/corpus.
FUZZ_TOTAL_SECONDS ?= 240
build-fuzz: setup
	CC=clang CXX=clang++ cmake -S . -B build-fuzz $(GENERATOR) $(LAUNCHER) -DTYCOON_SANITIZE=address \
		-DTYCOON_FUZZ=ON -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link
	cmake --build build-fuzz -j $(JOBS) --target fuzz_targets

fuzz: build-fuzz
	@targets=$$(ls build-fuzz/fuzz/*_fuzz); count=$$(echo $$targets | wc -w); \
	seconds=$(FUZZ_SECONDS); seconds=$${seconds:-$$(( $(FUZZ_TOTAL_SECONDS) / count ))}; \
	index=0; for f in $$targets; do \
		index=$$((index + 1)); name=$$(basename $$f _fuzz); mkdir -p build-fuzz/corpus/$$name; \
		folder=$${name%%_*}; seeds=fuzz/$$folder/corpus/$${name#*_}; \
		[ -d $$seeds ] || seeds=fuzz/$$folder/corpus; \
		echo "fuzz: $$f for $$seconds s ($$index of $$count)"; \
		ASAN_OPTIONS=detect_leaks=1 $$f -seed=1 -max_total_time=$$seconds -print_final_stats=1 \
			build-fuzz/corpus/$$name $$([ -d $$seeds ] && echo $$seeds) || exit 1; \
	done

bench: build
	@for b in build/bench/*; do [ ! -f "$$b" ] || [ ! -x "$$b" ] || "$$b" || exit 1; done

# How the shipped workbook plays: eight seeds of every player profile, two game hours each,
# played by the balance lab; the plots land in assets/tables/plots/ for its README.
LAB_JOBS ?= 6
balance-report: build
	build/bin/tycoon-lab run --hours 2 --seeds 8 --profile all --jobs $(LAB_JOBS) -o build/balance-report
	build/bin/tycoon-lab report build/balance-report | tee build/balance-report/report.txt
	mkdir -p assets/tables/plots && cp build/balance-report/*.png assets/tables/plots/

format:
	git ls-files '*.cpp' '*.hpp' | xargs -r clang-format -i

# Fails, naming the lines, when a tracked C++ file is not as clang-format writes it.
check-format:
	git ls-files '*.cpp' '*.hpp' | xargs -r clang-format --dry-run -Werror

# clang-tidy over the project's sources, skipping those whose clean result is cached;
# TIDY_SINCE=REV: only the sources a change since REV touches.
tidy: build
	JOBS=$(JOBS) TIDY_SINCE=$(TIDY_SINCE) scripts/tidy

# The web build (Emscripten): scripts/setup-web builds its libraries from Debian's sources
# into build-web/deps, the desktop build makes the assets; the page lands in build-web/site.
WEB_PORT ?= 8080
WEB_ENV := NODE_PATH=/usr/share/nodejs

build-web: build
	JOBS=$(JOBS) scripts/setup-web
	$(WEB_ENV) emcmake cmake -S . -B build-web/cmake -G Ninja -DCMAKE_BUILD_TYPE=Release
	$(WEB_ENV) cmake --build build-web/cmake -j $(JOBS)

web: build-web
	@[ -f build-web/site/tycoon.js ] || { echo "make web: no page was built: it needs Recast/Detour," \
		"whose source scripts/setup-web could not fetch (see its warning)" >&2; exit 1; }
	@scripts/web-size build-web/site

play-web: web
	scripts/serve-web build-web/site $(WEB_PORT)

# The web build's unit tests under Node, then the page in headless Chromium when it is built.
test-web: build-web
	cd build-web/cmake && $(CTEST)
	@if [ -f build-web/site/tycoon.js ]; then tests/web/run-browser-test build-web/site; \
	else echo "browser test: skipped, no page without Recast/Detour (see scripts/setup-web)"; fi
