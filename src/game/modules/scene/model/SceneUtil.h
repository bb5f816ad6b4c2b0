#pragma once

/// The main role's movement on the shared map.
namespace tessarune::SceneUtil {

/// Asks to step to one of the four neighbouring cells, at random; this breaks off opening a box. The
/// stored cell changes only when the server says so.
void moveAsetp();

} // namespace tessarune::SceneUtil
