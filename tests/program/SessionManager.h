#pragma once

// These are libSM's and libICE's own handles; their headers' macros clash with Qt's names.
struct _SmsConn;
struct _IceConn;
struct _IceListenObj;

namespace quarnell::testing {

// Just enough of a desktop's session manager to announce a log-off to one program started after it.
class SessionManager {
 public:
  SessionManager();
  ~SessionManager();
  SessionManager(const SessionManager&) = delete;
  SessionManager& operator=(const SessionManager&) = delete;

  // Each is true when the program has answered.
  bool AwaitProgram();
  bool AskToSave();

 private:
  void Serve();

  int listenerCount_ = 0;
  _IceListenObj** listeners_ = nullptr;
  _IceConn* connection_ = nullptr;
  _SmsConn* client_ = nullptr;
  bool saved_ = false;
};

}  // namespace quarnell::testing
