/*
 * Plays the session manager's side of the X session protocol inside the test process. The
 * constructor opens ICE listeners and publishes the first one's address in SESSION_MANAGER, so the
 * program has to be launched after it. Nothing happens in the background: the two waiting methods
 * call Serve over and over, which accepts a connection and passes its messages to libSM, whose
 * callbacks set client_ and saved_. AwaitProgram must succeed before AskToSave, which needs
 * client_.
 */
#include "tests/program/SessionManager.h"

#include <poll.h>

#include <cstdlib>
#include <stdexcept>

#include "tests/support/Processes.h"

// Last, as it defines Bool and Status as macros.
#include <X11/SM/SMlib.h>

// Exported by libICE, but in none of its headers.
extern "C" int _IceTransNoListen(const char* protocol);

namespace quarnell::testing {

namespace {

Bool AnyHost(char*) { return True; }

// The zero timeout makes this a check without waiting, so Serve can be called repeatedly while
// nothing has arrived.
bool Readable(int socket) {
  pollfd wanted{socket, POLLIN, 0};
  return poll(&wanted, 1, 0) == 1;
}

}  // namespace

SessionManager::SessionManager() {
  const auto newClient = [](SmsConn, SmPointer self, unsigned long* mask, SmsCallbacks* on,
                            char**) {
    *on = {};
    *mask = SmsRegisterClientProcMask | SmsSaveYourselfDoneProcMask | SmsSetPropertiesProcMask |
            SmsDeletePropertiesProcMask;
    on->register_client = {[](SmsConn client, SmPointer manager, char*) {
                             static_cast<SessionManager*>(manager)->client_ = client;
                             char id[] = "1";
                             return SmsRegisterClientReply(client, id);
                           },
                           self};
    on->save_yourself_done = {[](SmsConn, SmPointer manager, Bool) {
                                static_cast<SessionManager*>(manager)->saved_ = true;
                              },
                              self};
    // libSM hands the properties over to the callback, which has to free each one and then the
    // array.
    on->set_properties.callback = [](SmsConn, SmPointer, int count, SmProp** properties) {
      while (count-- > 0) SmFreeProperty(properties[count]);
      std::free(properties);
    };
    on->delete_properties.callback = [](SmsConn, SmPointer, int count, char** names) {
      SmFreeReasons(count, names);
    };
    return 1;
  };
  char error[256] = "";
  // Takes effect only on listeners opened later, so it comes before IceListenForConnections.
  _IceTransNoListen("tcp");
  if (!SmsInitialize("tests", "1", newClient, this, AnyHost, sizeof error, error) ||
      !IceListenForConnections(&listenerCount_, &listeners_, sizeof error, error)) {
    throw std::runtime_error(error);
  }
  IceSetHostBasedAuthProc(listeners_[0], AnyHost);
  char* address = IceGetListenConnectionString(listeners_[0]);
  qputenv("SESSION_MANAGER", address);
  std::free(address);
}

SessionManager::~SessionManager() {
  qunsetenv("SESSION_MANAGER");
  if (client_ != nullptr) SmsCleanUp(client_);
  if (connection_ != nullptr) {
    // Otherwise IceCloseConnection would negotiate the shutdown with the program, which may be
    // gone already.
    IceSetShutdownNegotiation(connection_, False);
    IceCloseConnection(connection_);
  }
  IceFreeListenObjs(listenerCount_, listeners_);
}

void SessionManager::Serve() {
  IceAcceptStatus status;
  if (connection_ == nullptr && Readable(IceGetListenConnectionNumber(listeners_[0]))) {
    connection_ = IceAcceptConnection(listeners_[0], &status);
  }
  if (connection_ != nullptr && Readable(IceConnectionNumber(connection_))) {
    IceProcessMessages(connection_, nullptr, nullptr);
  }
}

bool SessionManager::AwaitProgram() {
  return Eventually([this] {
    Serve();
    return client_ != nullptr;
  });
}

bool SessionManager::AskToSave() {
  // The program may not question the user while saving. As saved_ is never reset, one object
  // serves one log-off.
  SmsSaveYourself(client_, SmSaveBoth, /*shutdown=*/True, SmInteractStyleNone, /*fast=*/False);
  return Eventually([this] {
    Serve();
    return saved_;
  });
}

}  // namespace quarnell::testing
