# shellcheck shell=bash
# How many jobs the scripts run at once (make, ctest, the soak, the fuzzer):
# PASTORION_JOBS when it is set, as on a machine shared with others, which
# no count of processors can tell; else a CPU quota the control group sets;
# else the processors this process may run on. Sourced; sets build_jobs.
build_jobs=${PASTORION_JOBS:-}
if [ -z "$build_jobs" ]; then
  quota=
  if [ -r /sys/fs/cgroup/cpu.max ]; then
    read -r quota period </sys/fs/cgroup/cpu.max
  elif [ -r /sys/fs/cgroup/cpu/cpu.cfs_quota_us ]; then
    read -r quota </sys/fs/cgroup/cpu/cpu.cfs_quota_us
    read -r period </sys/fs/cgroup/cpu/cpu.cfs_period_us
  fi
  if [[ "$quota" =~ ^[0-9]+$ ]] && [ "$quota" -gt 0 ]; then
    build_jobs=$(((quota + period - 1) / period))
  else
    build_jobs=$(nproc)
  fi
  unset quota period
fi
[[ "$build_jobs" =~ ^[1-9][0-9]*$ ]] || { echo "PASTORION_JOBS must be a count above 0, not '$build_jobs'" >&2; exit 2; }
