#pragma once

#include <string>
#include <typeinfo>

namespace qv {

class Node;
class Component;

/// What the service accessor needs of the scenes, kept out of its template.
namespace QVServices {

/// Forgets every service type: instances, names and the mark of a destroyed one. A new run of the game in the same
/// process (a test, a tour) starts here; services that still exist are destroyed first.
void ResetAll();
/// Called once per service type, with the way to forget it.
void Register(void (*forget)());

/// A new, inactive node for a service: kept across scenes under the running engine, or under a holder of the
/// process when no engine runs (then it gets no frames).
Node& NewHome(std::string name);
/// Calls `match` on every component of the loaded scenes, depth first, until it says yes; that component, or null.
Component* FindInScenes(bool (*match)(const Component&));

/// "qv::SoundManager" for `qv::SoundManager`.
std::string FullName(const std::type_info& type);
/// The name without its namespaces: "SoundManager".
std::string ShortName(const std::type_info& type);

}  // namespace QVServices
}  // namespace qv
