#pragma once
// How the host connects an add-in: it creates the add-in by its ProgID (see
// addin_registration.h) and calls these members of the add-in object.
#include "host/interfaces/common.h"

namespace host {

// Connect modes.
inline constexpr long ext_cm_AfterStartup = 0;
inline constexpr long ext_cm_Startup = 1;
// Disconnect modes.
inline constexpr long ext_dm_HostShutdown = 0;
inline constexpr long ext_dm_UserClosed = 1;

struct IDTExtensibility2 : IDispatch {
  QM_INTERFACE(IDTExtensibility2, IDispatch, "{839DFF54-1300-4CDC-851F-C018C4A71713}");

  // `application` answers for IApplication; `add_in_instance` is null here. An error thrown here
  // is reported by the host, which then drops the add-in.
  virtual void OnConnection(const com_ptr<IDispatch>& application, long connect_mode,
                            const com_ptr<IDispatch>& add_in_instance, std::vector<_variant_t>& custom) = 0;
  virtual void OnDisconnection(long disconnect_mode, std::vector<_variant_t>& custom) = 0;
  virtual void OnAddInsUpdate(std::vector<_variant_t>& custom) = 0;
  virtual void OnStartupComplete(std::vector<_variant_t>& custom) = 0;
  virtual void OnBeginShutdown(std::vector<_variant_t>& custom) = 0;
};

}  // namespace host
