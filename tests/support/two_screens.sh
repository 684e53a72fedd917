# SPDX-FileCopyrightText: 2026 The solverboard authors
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Sourced after window_harness.sh by the scripts that drive the real program on a desktop of two
# screens. Xvfb shows one monitor only; Xorg with its dummy video driver has real RandR outputs,
# which the program sees as screens that come and go as a projector's cable would.
#
#   two_screens_start FIRST LAST
#     Starts Xorg on the dummy driver on the first free display number in FIRST..LAST, with
#     DUMMY0 1280 x 1024 at 0,0 (the laptop's screen, the primary) and DUMMY1 1920 x 1080 at
#     1280,0 (the projector), exports DISPLAY and adds Xorg's pid to the caller's array `pids`.
#     Returns 1 when Xorg cannot start here (it needs the dummy driver, and root to open its
#     console), saying why on stderr.
#
#   unplug OUTPUT
#     Turns the RandR output off, as pulling its cable does: the program sees its screen go.
two_screens_start() {
  local first=$1 last=$2 n config=$work/xorg-dummy.conf
  if [[ ! -x /usr/lib/xorg/Xorg || ! -e /usr/lib/xorg/modules/drivers/dummy_drv.so ]]; then
    echo "Xorg with the dummy video driver is not installed (scripts/install-deps.sh --test)" >&2
    return 1
  fi
  if [[ $(id -u) -ne 0 ]]; then
    echo "Xorg on the dummy driver needs root here" >&2
    return 1
  fi
  # Room for both screens side by side; every output starts off but the first.
  cat >"$config" <<'CONF'
Section "ServerFlags"
  Option "AutoAddDevices" "false"
  Option "AutoEnableDevices" "false"
  Option "DontVTSwitch" "true"
EndSection
Section "Device"
  Identifier "dummy"
  Driver "dummy"
  VideoRam 256000
EndSection
Section "Monitor"
  Identifier "monitor"
  HorizSync 5.0-1000.0
  VertRefresh 5.0-200.0
EndSection
Section "Screen"
  Identifier "screen"
  Device "dummy"
  Monitor "monitor"
  DefaultDepth 24
  SubSection "Display"
    Depth 24
    Virtual 3200 1080
  EndSubSection
EndSection
CONF
  for n in $(seq "$first" "$last"); do
    [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] && continue
    /usr/lib/xorg/Xorg ":$n" -noreset +extension RANDR -nolisten tcp -config "$config" \
      -logfile "$work/xorg-$n.log" >/dev/null 2>&1 &
    pids+=($!)
    local up=0
    for _ in $(seq 100); do
      if DISPLAY=":$n" xrandr >/dev/null 2>&1; then up=1; break; fi
      sleep 0.1
    done
    if [[ $up -eq 1 ]]; then
      export DISPLAY=":$n"
      # The modes are the VESA timings for 60 Hz that cvt(1) gives.
      xrandr --newmode laptop 109.00 1280 1368 1496 1712 1024 1027 1034 1063 -hsync +vsync &&
        xrandr --newmode projector 173.00 1920 2048 2248 2576 1080 1083 1088 1120 -hsync +vsync &&
        xrandr --addmode DUMMY0 laptop && xrandr --addmode DUMMY1 projector &&
        xrandr --output DUMMY0 --mode laptop --pos 0x0 --primary \
               --output DUMMY1 --mode projector --pos 1280x0 || return 1
      return 0
    fi
    sleep 0.5
  done
  echo "Xorg did not start on any display in $first..$last" >&2
  return 1
}

unplug() { xrandr --output "$1" --off; }
