// A print server of the test's own: cupsd with its configuration, spool and
// socket in a temporary folder, and queues whose device is a file there.
// Every queue passes the job's bytes through unchanged.
#pragma once

#include <cups/cups.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace pastorion::sdl::testing {

class PrivateCupsd {
 public:
  // `settings`: more lines for the server's cupsd.conf; `default_queue`: a
  // queue there from the start, the default (for settings that would refuse
  // the request that adds one).
  explicit PrivateCupsd(const std::string& settings = "", const std::string& default_queue = "") {
    char pattern[] = "/tmp/pastorion-cupsd-XXXXXX";
    if (mkdtemp(pattern) == nullptr) return;
    dir_ = pattern;
    for (const char* sub : {"spool", "tmp", "cache", "state", "log", "ppd", "out"}) {
      std::filesystem::create_directory(dir_ / sub);
    }
    Write("cupsd.conf", "Listen " + socket() +
                            "\nLogLevel warn\nWebInterface No\nBrowsing Off\n"
                            "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                            "<Policy default>\n  <Limit All>\n    Order allow,deny\n"
                            "    Allow all\n  </Limit>\n</Policy>\n" +
                            settings);
    const std::string d = dir_.string();
    Write("cups-files.conf",
          "ServerRoot " + d + "\nRequestRoot " + d + "/spool\nTempDir " + d + "/tmp\nCacheDir " +
              d + "/cache\nStateDir " + d + "/state\nErrorLog " + d + "/log/error_log\nAccessLog " +
              d + "/log/access_log\nPageLog " + d + "/log/page_log\nFileDevice Yes\n");
    // gziptoany copies anything that is not compressed as it is.
    Write("pass.ppd",
          "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n"
          "*LanguageVersion: English\n*LanguageEncoding: ISOLatin1\n*PCFileName: \"PASS.PPD\"\n"
          "*Manufacturer: \"Test\"\n*Product: \"(Pass)\"\n*ModelName: \"Pass\"\n"
          "*ShortNickName: \"Pass\"\n*NickName: \"Pass\"\n*PSVersion: \"(3010.000) 0\"\n"
          "*LanguageLevel: \"3\"\n*ColorDevice: False\n*DefaultColorSpace: Gray\n"
          "*FileSystem: False\n*Throughput: \"1\"\n*cupsFilter: \"text/plain 0 gziptoany\"\n"
          "*OpenUI *PageSize: PickOne\n*DefaultPageSize: A4\n*PageSize A4: \"\"\n"
          "*CloseUI: *PageSize\n*DefaultImageableArea: A4\n*ImageableArea A4: \"0 0 595 842\"\n"
          "*DefaultPaperDimension: A4\n*PaperDimension A4: \"595 842\"\n");
    if (!default_queue.empty()) {
      std::filesystem::copy_file(dir_ / "pass.ppd", dir_ / "ppd" / (default_queue + ".ppd"));
      Write("printers.conf", "<DefaultPrinter " + default_queue + ">\nDeviceURI file://" +
                                 (dir_ / "out" / default_queue).string() +
                                 "\nState Idle\nAccepting Yes\n</DefaultPrinter>\n");
    }
    // The client side reads no settings but the test's own.
    setenv("CUPS_SERVER", socket().c_str(), 1);
    setenv("CUPS_SERVERROOT", d.c_str(), 1);
    setenv("HOME", d.c_str(), 1);
    unsetenv("PRINTER");
    unsetenv("LPDEST");
    Start();
  }

  ~PrivateCupsd() {
    Kill();
    if (!dir_.empty()) std::filesystem::remove_all(dir_);
  }

  PrivateCupsd(const PrivateCupsd&) = delete;
  PrivateCupsd& operator=(const PrivateCupsd&) = delete;

  bool running() const { return pid_ > 0; }
  std::string socket() const { return (dir_ / "cups.sock").string(); }

  // A queue printing to out/<name>.
  bool AddQueue(const std::string& name) {
    return Run({"lpadmin", "-p", name, "-E", "-v", "file://" + (dir_ / "out" / name).string(), "-P",
                (dir_ / "pass.ppd").string()});
  }

  // Runs a CUPS command against this server.
  static bool Run(const std::vector<std::string>& arguments) {
    return Spawn(arguments, "/dev/null");
  }

  // How many jobs the server has been given, finished ones included.
  int JobsCreated() const { return static_cast<int>(JobStates().size()); }
  // How many are neither printed nor cancelled: still waiting for their
  // document, say. Read once the server has done what it does by itself:
  // no job waits for its turn or is being printed.
  int JobsNotCompleted() const { return CountOnceSettled(IsNotCompleted); }
  // How many were printed to the end.
  int JobsPrinted() const {
    return CountOnceSettled([](ipp_jstate_t state) { return state == IPP_JSTATE_COMPLETED; });
  }

 private:
  static bool IsNotCompleted(ipp_jstate_t state) { return state < IPP_JSTATE_CANCELED; }
  static bool IsUnderWay(ipp_jstate_t state) {
    return state == IPP_JSTATE_PENDING || state == IPP_JSTATE_PROCESSING;
  }

  // The state of every job, over a connection of the test's own: libcups
  // keeps the server it first used per thread.
  std::vector<ipp_jstate_t> JobStates() const {
    std::vector<ipp_jstate_t> states;
    http_t* http = httpConnect2(socket().c_str(), 0, nullptr, AF_LOCAL, HTTP_ENCRYPTION_NEVER, 1,
                                10000, nullptr);
    if (http == nullptr) return states;
    cups_job_t* jobs = nullptr;
    const int count = cupsGetJobs2(http, &jobs, nullptr, 0, CUPS_WHICHJOBS_ALL);
    for (int i = 0; i < count; ++i) states.push_back(jobs[i].state);
    cupsFreeJobs(count, jobs);
    httpClose(http);
    return states;
  }

  template <typename Which>
  int CountOnceSettled(Which which) const {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    std::vector<ipp_jstate_t> states = JobStates();
    while (std::ranges::any_of(states, IsUnderWay) && std::chrono::steady_clock::now() < give_up) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      states = JobStates();
    }
    return static_cast<int>(std::ranges::count_if(states, which));
  }

  static bool Spawn(const std::vector<std::string>& arguments, const std::string& output) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
      argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return false;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }

 public:
  // What the queue's device received, once `size` bytes have arrived or
  // after a few seconds.
  std::string Printed(const std::string& queue, std::size_t size) const {
    const auto path = dir_ / "out" / queue;
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    std::string bytes;
    do {
      std::ifstream file(path, std::ios::binary);
      std::stringstream content;
      content << file.rdbuf();
      bytes = content.str();
      if (bytes.size() >= size) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    } while (std::chrono::steady_clock::now() < give_up);
    return bytes;
  }

  // Stops the server as SIGSTOP does: it keeps its socket, and every request
  // waits for an answer that does not come until it is resumed.
  void Stop() { kill(pid_, SIGSTOP); }
  void Resume() { kill(pid_, SIGCONT); }

  // Ends the server as a restart or an upgrade does (SIGTERM): it keeps its
  // queues and jobs for the next start.
  void Terminate() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    pid_ = 0;
    std::filesystem::remove(socket());
  }
  void Restart() { Start(); }

  void Kill() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = 0;
  }

 private:
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / name) << text;
  }

  void Start() {
    const std::string conf = (dir_ / "cupsd.conf").string();
    const std::string files = (dir_ / "cups-files.conf").string();
    const char* argv[] = {"cupsd", "-f", "-c", conf.c_str(), "-s", files.c_str(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int spawned = posix_spawn(&pid_, "/usr/sbin/cupsd", &actions, nullptr,
                                    const_cast<char* const*>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
      pid_ = 0;
      return;
    }
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!Listening()) {
      if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
        pid_ = 0;
        return;
      }
      if (std::chrono::steady_clock::now() > give_up) {
        Kill();
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }

  // The server takes connections: its socket's file is there a moment
  // before.
  bool Listening() const {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    socket().copy(address.sun_path, sizeof address.sun_path - 1);
    const bool connected =
        connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return connected;
  }

  std::filesystem::path dir_;
  pid_t pid_ = 0;
};

}  // namespace pastorion::sdl::testing
