#pragma once
// The add-in's class as the host and other clients see it: created by its ProgID, connected
// through IDTExtensibility2, and offering three public methods on its default interface _Connect.
#include <string>

#include "host/interfaces/document.h"
#include "platform/com/guid.h"

namespace addin {

inline constexpr wchar_t progid_connect[] = L"QMEsprit.Connect";
inline constexpr platform::com::CLSID CLSID_Connect = platform::com::guid("{B11DCC13-34AC-4674-B612-8CA0504D0B0C}");

// Late-bound as well: "RefreshQuillmarkShapes", "GetAppTextFile", "PI".
struct _Connect : platform::com::IDispatch {
  QM_INTERFACE(_Connect, IDispatch, "{A33B7442-3D25-4E3C-B132-10BB95316021}");

  // GetQuillmarkShapes of the shape loader for the document's tools, with its messages: 0 every
  // shape loaded, 1 invalid transfer directory, 2 at least one tool failed.
  virtual long RefreshQuillmarkShapes(const host::com_ptr<host::IDocument>& ActDocument) = 0;
  // The full path of the add-in's language file for the host's language.
  virtual std::wstring GetAppTextFile() = 0;
  // Four times the arctangent of 1.
  virtual double PI() = 0;
};

}  // namespace addin
