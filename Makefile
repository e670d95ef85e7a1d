# The two front doors: `make run` and `make test`. Both install what a fresh Debian 12 machine lacks.
BUILD      ?= build
GENERATOR  ?= Ninja
CMAKE_ARGS ?=
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)

# Debian packages the build, the tests and the program need.
PACKAGES = build-essential cmake ninja-build qt6-base-dev qt6-base-dev-tools libgl-dev \
           libqt6opengl6-dev fonts-dejavu-core locales xdg-utils units
# Qt's CMake files look for XKB's headers and print "Could NOT find XKB" without them.
PACKAGES += libxkbcommon-dev
# A replaced file keeps its ACL and extended attributes through the system's libraries.
PACKAGES += libacl1-dev libattr1-dev
# The quit tests take a real X server and a real Wayland compositor away under the program.
PACKAGES += xvfb weston qt6-wayland

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
# apt-get waits up to ten minutes for the locks that another apt-get holds (common right after
# boot) instead of failing at once.
APT_GET = $(SUDO) tools/apt-get.sh

.PHONY: all build run test deps configure bench clean

all: build

deps:
	@missing=""; for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(APT_GET) update && DEBIAN_FRONTEND=noninteractive $(APT_GET) install -y --no-install-recommends $$missing; \
	fi
	@# The text tests run under a German locale (decimal comma) to prove numbers ignore it.
	@if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$$'; then \
	  echo "Generating the locale de_DE.UTF-8 for the tests"; \
	  $(SUDO) sed -i 's/^# *\(de_DE\.UTF-8 UTF-8\)/\1/' /etc/locale.gen && \
	  { grep -q '^de_DE\.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | $(SUDO) tee -a /etc/locale.gen >/dev/null; } && \
	  $(SUDO) locale-gen; \
	fi

$(BUILD)/build.ninja: CMakeLists.txt
	cmake -S . -B $(BUILD) -G $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_ARGS)

configure: deps $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# Only what it starts: the program and the manual that Help opens. The tests wait for `make test`.
run: configure
	cmake --build $(BUILD) -j $(JOBS) --target dimensa manual
	./$(BUILD)/bin/dimensa

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Only the bench needs these: valgrind's callgrind counts the start-up's instructions.
BENCH_PACKAGES = valgrind

# Start-up, memory and keystroke figures against a bare Qt window; BENCH_RUNS start-ups of each.
BENCH_RUNS ?= 21
bench: configure
	@missing=""; for p in $(BENCH_PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(APT_GET) update && DEBIAN_FRONTEND=noninteractive $(APT_GET) install -y --no-install-recommends $$missing; \
	fi
	@# A build folder configured before bench/ existed learns of it here.
	cmake -S . -B $(BUILD) >/dev/null
	cmake --build $(BUILD) -j $(JOBS) --target bench
	QT_QPA_PLATFORM=offscreen ./$(BUILD)/bin/dimensa_bench $(BENCH_RUNS)

clean:
	rm -rf $(BUILD)
