# The project's commands. Each installs the Debian packages that it lacks.

BUILD ?= build
JOBS ?= $(shell nproc)

BUILD_PACKAGES = g++ cmake ninja-build
TEST_PACKAGES = $(BUILD_PACKAGES) libgtest-dev libbenchmark-dev libmpfr-dev libmpc-dev qemu-user \
                gfortran pkg-config mawk
LINT_PACKAGES = clang-format-19 clang-tidy-19 python3
TABLE_PACKAGES = python3-mpmath python3-gmpy2

SOURCES = $(shell find bench examples include runtime src tests tools -name '*.[ch]' -o -name '*.cpp')
GENERATORS = $(shell find tools/tables -mindepth 2 -name '*.py' | sort)
TIDY_SOURCES ?= $(filter-out %_tables.cpp,$(filter src/%.cpp runtime/%.cpp,$(SOURCES)))

.PHONY: library example test proof bench sweep report lint format tables clean configure-tests

library:
	@tools/require-packages $(BUILD_PACKAGES)
	cmake -S . -B $(BUILD) -G Ninja
	cmake --build $(BUILD) -j $(JOBS) --target vorn

example: library
	cmake --build $(BUILD) --target example
	$(BUILD)/example

configure-tests:
	@tools/require-packages $(TEST_PACKAGES)
	cmake -S . -B $(BUILD) -G Ninja -DVORN_TESTS=ON

test: configure-tests
	cmake --build $(BUILD) -j $(JOBS)
	ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure --timeout 1200

# Other builds of the library: other compilers must give the same bits, and sanitizers no finding.
proof: configure-tests
	@tools/require-packages clang-19
	cmake --build $(BUILD) -j $(JOBS)
	JOBS=$(JOBS) tests/proof/builds.sh $(BUILD)

# Every argument of every float function of one argument: some hours of processor time.
sweep: configure-tests
	cmake --build $(BUILD) -j $(JOBS) --target vorn vorn_sweep
	$(BUILD)/vorn_sweep --results docs/data/sweep.tsv $(FUNCTIONS)

# Searches for the worst errors, runs the benchmark three times, and writes the documents that
# show them, each time the median of the three.
report: configure-tests
	@tools/require-packages python3-matplotlib
	cmake --build $(BUILD) -j $(JOBS) --target vorn vorn_search vorn_bench
	$(BUILD)/vorn_search > docs/data/search.tsv
	for run in 1 2 3; do $(BUILD)/vorn_bench > $(BUILD)/speed-$$run.txt || exit 1; done
	/usr/bin/python3 -B tools/report/median.py $(BUILD)/speed-[123].txt > docs/data/speed.txt
	/usr/bin/python3 -B tools/report/write.py

# make bench FUNCTIONS='exp expf' times only those.
bench: configure-tests
	cmake --build $(BUILD) -j $(JOBS) --target vorn vorn_bench
	$(BUILD)/vorn_bench $(FUNCTIONS)

lint: configure-tests
	@tools/require-packages $(LINT_PACKAGES)
	@tools/check-boundaries
	@clang-format-19 --dry-run --Werror $(SOURCES)
	@printf '%s\n' $(TIDY_SOURCES) | xargs -P $(JOBS) -n 1 clang-tidy-19 -p $(BUILD) --quiet

format:
	@tools/require-packages $(LINT_PACKAGES)
	@clang-format-19 -i $(SOURCES)

tables:
	@tools/require-packages $(TABLE_PACKAGES)
	@printf '%s\n' $(GENERATORS) | PYTHONPATH=tools/tables xargs -P $(JOBS) -n 1 /usr/bin/python3 -B

clean:
	rm -rf $(BUILD)
