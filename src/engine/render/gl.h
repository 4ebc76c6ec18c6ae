#pragma once

// Thin owners of OpenGL ES 3 objects. Each needs the Display's context from its construction to its destruction.

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/image_data.h"

namespace muster {

/// What has been drawn since the counters were last reset.
struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;

    static DrawStats& Counters();
};

/// The number of a GL object, deleted with its owner.
class GlName {
public:
    GlName(unsigned id, void (*release)(unsigned)) : id(id), release(release) {}
    GlName(GlName&& other) noexcept : id(std::exchange(other.id, 0)), release(other.release) {}
    GlName& operator=(GlName&& other) noexcept;
    ~GlName();

    operator unsigned() const { return id; }

private:
    unsigned id;
    void (*release)(unsigned);
};

class Shader {
public:
    /// The sources start after the version and precision lines. Throws std::runtime_error with the compiler's log.
    Shader(std::string_view vertexSource, std::string_view fragmentSource);

    void Use() const;
    /// Sets a uniform of the shader in use.
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, Vec2 value) const;
    void Set(const char* uniform, Vec3 value) const;
    void Set(const char* uniform, Vec4 value) const;
    void Set(const char* uniform, const Mat4& value) const;

private:
    GlName program;
};

enum class TextureFormat {
    Rgba,
    Red,        ///< One byte a pixel.
    RgbaFloat,  ///< Not filtered.
    Depth,      ///< Sampled by comparison, as a shadow map.
};

/// A linearly filtered texture, clamped at its edges. The first row given lies at v = 0.
class Texture {
public:
    Texture(int width, int height, TextureFormat format = TextureFormat::Rgba, const void* pixels = nullptr);
    explicit Texture(const ImageData& image, bool mipmaps = false);

    /// Replaces a rectangle with tightly packed pixels.
    void Update(int x, int y, int columns, int rows, const void* pixels);
    void GenerateMipmaps();
    void Bind(int unit = 0) const;

    int Width() const { return width; }
    int Height() const { return height; }
    unsigned Id() const { return texture; }

private:
    GlName texture;
    int width;
    int height;
    TextureFormat format;
};

enum class AttributeType { Float, UnitByte, SignedUnitByte, Byte };

/// One input of a vertex shader; its location is its place in the list.
struct VertexAttribute {
    int components;
    AttributeType type;
    std::size_t offset;
};

/// Vertices and triangle indices on the GPU.
class GpuMesh {
public:
    GpuMesh(std::size_t vertexSize, std::initializer_list<VertexAttribute> attributes);

    template <class Vertex>
    void SetVertices(const std::vector<Vertex>& vertices) {
        SetVertexBytes(std::as_bytes(std::span(vertices)));
    }
    void SetIndices(std::span<const std::uint32_t> indices);
    /// Indexes the vertices as `count` quadrilaterals of four corners each, given in order around the edge.
    void SetQuadIndices(int count);

    /// Draws and counts `indexCount` indices from `firstIndex`.
    void Draw(int firstIndex, int indexCount, int instances = 1) const;

private:
    void SetVertexBytes(std::span<const std::byte> bytes);

    GlName vertexArray;
    GlName vertexBuffer;
    GlName indexBuffer;
    int indexedQuads = 0;
};

/// Something to draw into: the window, or a texture whose bottom row lies at v = 0.
class RenderTarget {
public:
    RenderTarget(int width, int height, TextureFormat format = TextureFormat::Rgba);
    static RenderTarget Window(int width, int height);
    /// Has depth and four samples a pixel, and no texture: copy it to another target to see it.
    static RenderTarget Multisample(int width, int height);

    /// Directs drawing here and sets the viewport to all of it.
    void Bind() const;
    /// The same, with a viewport that leaves a margin on every side.
    void BindInset(int margin) const;
    void Clear(Color color) const;
    /// Copies the picture to a target of the same size, and binds that.
    void CopyTo(const RenderTarget& target) const;
    ImageData ReadPixels() const;

    int Width() const { return width; }
    int Height() const { return height; }
    unsigned Id() const { return framebuffer; }
    /// Not for the window.
    Texture& GetTexture() { return *texture; }
    const Texture& GetTexture() const { return *texture; }

private:
    RenderTarget(GlName framebuffer, int width, int height);

    GlName framebuffer;
    int width;
    int height;
    std::optional<Texture> texture;
    std::vector<GlName> buffers;
};

/// Sets the state for solids: depth tested and written, back faces culled.
void UseSolidState();
/// Sets the state for what is blended over solids and hidden behind them.
void UseSeeThroughState();
/// Sets the state for flat pictures: premultiplied blending, no depth test, no culling.
void UseOverlayState();
/// Waits until all drawing is done, for timing it.
void FinishDrawing();

}  // namespace muster
