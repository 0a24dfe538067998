#pragma once
// The render module, all of it: meshes, materials, the camera, lights, the environment, the renderer and
// screenshots. Engine code includes the single headers it needs; this one is for programs that use the
// module.

#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/Environment.h"
#include "engine/render/GlDialect.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
