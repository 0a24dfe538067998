// The least any program pays on this machine to put a picture in a window: SDL's video, one 1280x720
// window, a GLES 3.0 context (GL 3.3 core where ES is refused), one shader, one triangle, one swap.
// What the game pays beyond this is its own share; what this pays is the driver's.
//
// Prints, one "name value" a line:
//   main-entered-ms   from the exec to main (the loader and the libraries' own start)
//   first-present-ms  from the exec to the first swap's return
//   peak-mb           the most resident memory held, read after a few more frames
//
// and its steps as "step MS WHAT", named as the game's start trace names the same steps.
//
// The exec instant comes from STUNTHAUL_BUDGETS_EXEC_NS (steady-clock nanoseconds, set by the program
// that starts this one just before it does); without it the time is counted from main.

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <utility>
#include <vector>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

Clock::time_point execInstant() {
    if (const char* noted = std::getenv("STUNTHAUL_BUDGETS_EXEC_NS"))
        return Clock::time_point(std::chrono::nanoseconds(std::strtoll(noted, nullptr, 10)));
    return Clock::now();
}

double peakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0.0;
}

const char* const kVertex = R"(
layout(location = 0) in vec2 position;
void main() { gl_Position = vec4(position, 0.0, 1.0); }
)";
const char* const kFragment = R"(
precision mediump float;
out vec4 colour;
void main() { colour = vec4(1.0, 0.6, 0.1, 1.0); }
)";

GLuint compile(GLenum kind, const std::string& version, const char* body) {
    const GLuint shader = glCreateShader(kind);
    const std::string text = version + body;
    const char* source = text.c_str();
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

SDL_GLContext makeContext(SDL_Window*& window, bool& es, std::vector<std::pair<const char*, double>>& steps,
                          const std::function<double()>& sinceExec) {
    for (const bool tryEs : {true, false}) {
        SDL_GL_ResetAttributes();
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, tryEs ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, tryEs ? 0 : 3);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, SDL_WINDOW_OPENGL);
        if (!window) continue;
        steps.emplace_back("window made", sinceExec());
        if (SDL_GLContext context = SDL_GL_CreateContext(window)) {
            es = tryEs;
            return context;
        }
        SDL_DestroyWindow(window);
        window = nullptr;
    }
    return nullptr;
}

}  // namespace

int main() {
    const Clock::time_point exec = execInstant();
    const auto sinceExec = [exec] { return std::chrono::duration<double, std::milli>(Clock::now() - exec).count(); };
    const double mainEntered = sinceExec();
    std::vector<std::pair<const char*, double>> steps = {{"main entered", mainEntered}};
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "machine_floor: %s\n", SDL_GetError());
        return 1;
    }
    steps.emplace_back("SDL video started", sinceExec());
    SDL_Window* window = nullptr;
    bool es = true;
    SDL_GLContext context = makeContext(window, es, steps, sinceExec);
    if (!context) {
        std::fprintf(stderr, "machine_floor: no GL context: %s\n", SDL_GetError());
        return 1;
    }
    steps.emplace_back("GL context made", sinceExec());
    const std::string version = es ? "#version 300 es\n" : "#version 330 core\n";
    const GLuint program = glCreateProgram();
    glAttachShader(program, compile(GL_VERTEX_SHADER, version, kVertex));
    glAttachShader(program, compile(GL_FRAGMENT_SHADER, version, kFragment));
    glLinkProgram(program);
    // Asking for the link's outcome waits for it, as the game's check of its programs does.
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    steps.emplace_back("shaders compiled", sinceExec());

    const float triangle[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.0f, 0.5f};
    GLuint vao = 0, buffer = 0;
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof triangle, triangle, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);

    const auto draw = [&] {
        glViewport(0, 0, 1280, 720);
        glClearColor(0.2f, 0.3f, 0.4f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glUseProgram(program);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        SDL_GL_SwapWindow(window);
    };
    draw();
    const double firstPresent = sinceExec();
    steps.emplace_back("first frame swapped", firstPresent);
    // A few frames more, so that what the driver holds once it runs is in the peak too.
    for (int i = 0; i < 30; ++i) draw();
    std::printf("main-entered-ms %.3f\nfirst-present-ms %.3f\npeak-mb %.3f\n", mainEntered, firstPresent,
                peakResidentMegabytes());
    for (const auto& [what, ms] : steps) std::printf("step %.3f %s\n", ms, what);
    std::fflush(stdout);

    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
