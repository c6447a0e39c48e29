# Two commands do everything on a fresh machine: `make run` and `make test`.
BUILD_DIR ?= build
PROGRAM_BUILD_DIR ?= build-program
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
PROGRAM_PACKAGES := g++ cmake make gettext
PACKAGES := $(PROGRAM_PACKAGES) python3 tmux dash time groff man-db dpkg-dev lintian \
	libgtest-dev libgmock-dev libbenchmark-dev chromium chromium-driver python3-selenium \
	poppler-utils
CLANG_PACKAGES := clang libclang-rt-14-dev
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
FUZZ_TARGETS := input_line keys line_editor screen frame_renderer run written_expansion
FUZZ_SECONDS ?= 15
CXX_FOLDERS := system console engine output driver fuzz bench

.PHONY: deps deps-program deps-clang build program run install package pot lint test \
	test-quick test-sanitizers fuzz bench clean

# Installs the Debian packages of $(1) that are missing. What it says goes to standard error,
# so that `make run | ...` gets the program's output alone.
install-missing = missing=$$(for p in $(1); do dpkg -s $$p >/dev/null 2>&1 || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing:" $$missing >&2; \
	  { $(SUDO) apt-get update -q && $(SUDO) apt-get install -y -q $$missing; } >&2; \
	fi

deps-program:
	@$(call install-missing,$(PROGRAM_PACKAGES))

deps:
	@$(call install-missing,$(PACKAGES))

deps-clang: deps
	@$(call install-missing,$(CLANG_PACKAGES))

build: deps
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD_DIR) -j $(JOBS)

# The program alone, without the tests and what they need, as $(PROGRAM_BUILD_DIR)/periodos.
# The build's messages go to standard error, so that `make run | ...` gets the program's output
# alone.
program: deps-program
	@cmake -S . -B $(PROGRAM_BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
	  >/dev/null
	@cmake --build $(PROGRAM_BUILD_DIR) -j $(JOBS) --target periodos >&2

# The result files go to RESULTS_DIR; ARGS are handed to the program: make run ARGS='--greek'.
RESULTS_DIR ?= results
run: program
	@mkdir -p $(RESULTS_DIR)
	@cd $(RESULTS_DIR) && $(abspath $(PROGRAM_BUILD_DIR))/periodos $(ARGS)

# Into PREFIX (/usr/local), under DESTDIR when it is set.
install: program
	cmake --install $(PROGRAM_BUILD_DIR) --prefix $(PREFIX)

# A Debian package in $(PROGRAM_BUILD_DIR): install it with `sudo dpkg -i`.
package: program
	@$(call install-missing,dpkg-dev)
	cd $(PROGRAM_BUILD_DIR) && cpack -G DEB

# po/periodos.pot made afresh from the sources, and merged into each translation: then
# translate what is new or marked fuzzy there.
pot: build
	@cmake --build $(BUILD_DIR) --target pot

# Every C++ source in the format of .clang-format, and the include layers of the folders.
lint:
	@$(call install-missing,clang-format python3)
	clang-format --dry-run --Werror $$(find $(CXX_FOLDERS) -name '*.cc' -o -name '*.h')
	python3 tools/check_layers.py

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# The edit-and-test loop: everything but the slow sweeps, the browser and the install checks.
test-quick: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS) -LE '^(slow|browser|install)$$'

# The unit tests built with AddressSanitizer and UndefinedBehaviorSanitizer, stopping at the
# first report. The end-to-end, browser, install, catalog and layer checks stay out: they test
# the program, its page, its packaging, its translations and its includes, not the sanitizers.
test-sanitizers: deps-clang
	@cmake -S . -B build-sanitizers -DCMAKE_CXX_COMPILER=clang++ \
	  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPERIODOS_SANITIZE=ON >/dev/null
	@cmake --build build-sanitizers -j $(JOBS) --target periodos_tests
	cd build-sanitizers && ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 \
	  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS) -E '^(e2e|browser|install|catalog|lint)[.]'

# Each fuzz target for FUZZ_SECONDS, from the seeds in fuzz/corpus/ (what it finds stays in
# build-fuzz/corpus/).
fuzz: deps-clang
	@cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DPERIODOS_FUZZ=ON >/dev/null
	@cmake --build build-fuzz -j $(JOBS) --target $(addprefix fuzz_,$(FUZZ_TARGETS))
	@set -e; for target in $(FUZZ_TARGETS); do \
	  echo "fuzz_$$target: $(FUZZ_SECONDS) s"; \
	  mkdir -p build-fuzz/corpus/$$target; \
	  build-fuzz/fuzz_$$target -max_total_time=$(FUZZ_SECONDS) -artifact_prefix=build-fuzz/ \
	    build-fuzz/corpus/$$target fuzz/corpus/$$target > build-fuzz/$$target.log 2>&1 \
	    || { tail -40 build-fuzz/$$target.log; exit 1; }; \
	  tail -1 build-fuzz/$$target.log; \
	done

# The engine and lesson page benchmark, whole runs for B = 9967 against the floor of their write
# calls, the load of its lesson page in Chromium (through Debian's Selenium, which serves the
# system's own interpreter), and the print of the lesson pages of 7, 941 and 9967 as handouts.
bench: build
	$(BUILD_DIR)/periodos_bench
	python3 bench/whole_run.py 9967
	/usr/bin/python3 bench/lesson_load.py 9967
	/usr/bin/python3 bench/lesson_print.py 7 941 9967

clean:
	rm -rf $(BUILD_DIR) $(PROGRAM_BUILD_DIR) build-sanitizers build-fuzz
