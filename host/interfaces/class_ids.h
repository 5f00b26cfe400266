#pragma once
// The creatable classes of the CAM host, served by the host's server library (libQMHost.so, which
// camhost registers when it starts): a client makes them with platform::com::create_instance by
// class id or ProgID, never by linking the host.
#include "platform/com/guid.h"

namespace host {

using platform::com::guid;

// The running application (IApplication): every creation gives the one application of the
// process while it runs (a new one when none runs).
inline constexpr platform::com::CLSID CLSID_Application = guid("{BAA0D110-9538-45C1-944F-DA8C275B4D8B}");
// IToolFactory.
inline constexpr platform::com::CLSID CLSID_ToolFactory = guid("{C30D1110-1549-48C5-84D0-F66DCAD0F16F}");
// IKnowledgeBase, over the running application's knowledge-base file.
inline constexpr platform::com::CLSID CLSID_KnowledgeBase = guid("{051EAC74-7EF3-453F-8A1A-522C9E274CA4}");

// Simulation geometry (sim_geometry.h) and simulation tool parts (simulation.h).
inline constexpr platform::com::CLSID CLSID_SimPoint = guid("{57A7C6CE-B64D-4EEA-B697-B7FB7F8C470C}");
inline constexpr platform::com::CLSID CLSID_SimVector = guid("{6A8111CE-FFAC-4370-841F-9C9AF908C44F}");
inline constexpr platform::com::CLSID CLSID_SimLine = guid("{169FA4A0-D713-4500-AC80-695FB898FFD7}");
inline constexpr platform::com::CLSID CLSID_SimArc = guid("{DA444998-01B0-46C9-BC24-F83F39DCE530}");
inline constexpr platform::com::CLSID CLSID_SimCircle = guid("{438D6644-5549-40B3-AB87-265F467468A8}");
inline constexpr platform::com::CLSID CLSID_SimProfile = guid("{A04A0551-92AB-4581-BE37-B6E771AADAD2}");
inline constexpr platform::com::CLSID CLSID_SimUtility = guid("{53AB9AB1-52F3-4CAA-91AC-991BE20E3085}");
inline constexpr platform::com::CLSID CLSID_SimCoordinateSystem = guid("{718EAAB3-AC68-4596-B482-FB545DEE2152}");
inline constexpr platform::com::CLSID CLSID_SimToolPart = guid("{C632E11A-A528-416C-8D30-9ED6D8B62A70}");

inline constexpr wchar_t ProgID_Application[] = L"CamHost.Application";
inline constexpr wchar_t ProgID_ToolFactory[] = L"CamHost.ToolFactory";
inline constexpr wchar_t ProgID_KnowledgeBase[] = L"CamHost.KnowledgeBase";

}  // namespace host
