/*
 * Wraps OpenGL ES objects in owners that free them, and sets the state for drawing. Shaders,
 * textures, meshes and render targets hold their GL names in GlName, which calls the matching
 * delete function at the end, so a context must still be current then. Methods work through GL's
 * current bindings and leave them changed. The blend and depth state also lasts until another call
 * replaces it. Shaders that fail to build and incomplete framebuffers throw std::runtime_error.
 */
#include "engine/render/gl.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include <GLES3/gl3.h>

namespace muster {
namespace {

// The storage is the format inside GL; channels and type describe the pixels that the caller
// passes in.
struct PixelLayout {
    GLenum storage;
    GLenum channels;
    GLenum type;
};

PixelLayout LayoutOf(TextureFormat format) {
    // The rows must follow the order of TextureFormat, whose value is the index.
    constexpr std::array<PixelLayout, 4> kLayouts{{{GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE},
                                                   {GL_R8, GL_RED, GL_UNSIGNED_BYTE},
                                                   {GL_RGBA32F, GL_RGBA, GL_FLOAT},
                                                   {GL_DEPTH_COMPONENT16, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT}}};
    return kLayouts[static_cast<int>(format)];
}

// GL creates and deletes names by count and array, while GlName releases a single name. The lambda
// bridges the two, and it needs no capture because the delete function is a template argument.
template <auto Create, auto Delete>
GlName Generate() {
    GLuint id = 0;
    Create(1, &id);
    return {id, [](unsigned name) { Delete(1, &name); }};
}

void AttachStage(GLuint program, GLenum stage, std::string_view source) {
    const GlName shader(glCreateShader(stage), glDeleteShader);
    const std::string text = "#version 300 es\nprecision highp float;\nprecision highp int;\n" + std::string(source);
    const char* start = text.c_str();
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        std::array<char, 2048> log{};
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        throw std::runtime_error(std::string("a shader does not compile: ") + log.data());
    }
    // The shader's name is released on return, but GL keeps an attached shader alive as long as
    // the program needs it.
    glAttachShader(program, shader);
}

// Attaches the new buffer to whichever framebuffer is bound, so BoundFramebuffer must have run
// before.
GlName Multisampled(GLenum attachment, GLenum storage, int width, int height) {
    constexpr int kSamples = 4;
    GlName buffer = Generate<glGenRenderbuffers, glDeleteRenderbuffers>();
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, storage, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

GlName BoundFramebuffer() {
    GlName framebuffer = Generate<glGenFramebuffers, glDeleteFramebuffers>();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    return framebuffer;
}

void RequireCompleteFramebuffer() {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("the graphics driver cannot draw a picture of that size");
    }
}

}  // namespace

DrawStats& DrawStats::Counters() {
    static DrawStats counters;
    return counters;
}

GlName& GlName::operator=(GlName&& other) noexcept {
    // The old name moves into the other object, which releases it when destroyed.
    std::swap(id, other.id);
    std::swap(release, other.release);
    return *this;
}

GlName::~GlName() {
    // Name 0 owns nothing. The window's target relies on this, as it holds 0 with a null release
    // function.
    if (id != 0) release(id);
}

// The program is a member that already exists when the body runs, so it is released if a stage or
// the link throws.
Shader::Shader(std::string_view vertexSource, std::string_view fragmentSource)
    : program(glCreateProgram(), glDeleteProgram) {
    AttachStage(program, GL_VERTEX_SHADER, vertexSource);
    AttachStage(program, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 2048> log{};
        glGetProgramInfoLog(program, log.size(), nullptr, log.data());
        throw std::runtime_error(std::string("a shader does not link: ") + log.data());
    }
}

void Shader::Use() const {
    glUseProgram(program);
}

void Shader::Set(const char* uniform, int value) const {
    // Uniforms go to the program in use, so Use must come before any Set. GL ignores a name that
    // the program does not have, since its location is -1.
    glUniform1i(glGetUniformLocation(program, uniform), value);
}

void Shader::Set(const char* uniform, float value) const {
    glUniform1f(glGetUniformLocation(program, uniform), value);
}

void Shader::Set(const char* uniform, Vec2 value) const {
    glUniform2fv(glGetUniformLocation(program, uniform), 1, &value.x);
}

void Shader::Set(const char* uniform, Vec3 value) const {
    glUniform3fv(glGetUniformLocation(program, uniform), 1, &value.x);
}

void Shader::Set(const char* uniform, Vec4 value) const {
    glUniform4fv(glGetUniformLocation(program, uniform), 1, &value.x);
}

void Shader::Set(const char* uniform, const Mat4& value) const {
    glUniformMatrix4fv(glGetUniformLocation(program, uniform), 1, GL_FALSE, &value[0].x);
}

Texture::Texture(int width, int height, TextureFormat format, const void* pixels)
    : texture(Generate<glGenTextures, glDeleteTextures>()), width(width), height(height), format(format) {
    const PixelLayout layout = LayoutOf(format);
    Bind();
    // Rows come without padding. With GL's default alignment of 4, a one-channel picture 5 pixels
    // wide would be read as 8 bytes a row. Update relies on this setting too.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, layout.storage, width, height, 0, layout.channels, layout.type, pixels);
    // OpenGL ES 3.0 cannot filter 32-bit float textures linearly. The filter must be set in any
    // case, because GL's default expects mipmaps.
    const GLint filter = format == TextureFormat::RgbaFloat ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (format == TextureFormat::Depth) {
        // Sampling then returns the result of a depth comparison, so shaders must read the texture
        // through a shadow sampler.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    }
}

Texture::Texture(const ImageData& image, bool mipmaps)
    : Texture(image.width, image.height, TextureFormat::Rgba, image.pixels.data()) {
    if (mipmaps) GenerateMipmaps();
}

void Texture::Update(int x, int y, int columns, int rows, const void* pixels) {
    const PixelLayout layout = LayoutOf(format);
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, columns, rows, layout.channels, layout.type, pixels);
}

void Texture::GenerateMipmaps() {
    Bind();
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
}

void Texture::Bind(int unit) const {
    // The chosen unit stays active, so later texture calls act on it.
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
}

GpuMesh::GpuMesh(std::size_t vertexSize, std::initializer_list<VertexAttribute> attributes)
    : vertexArray(Generate<glGenVertexArrays, glDeleteVertexArrays>()),
      vertexBuffer(Generate<glGenBuffers, glDeleteBuffers>()),
      indexBuffer(Generate<glGenBuffers, glDeleteBuffers>()) {
    constexpr std::array<GLenum, 4> kTypes{GL_FLOAT, GL_UNSIGNED_BYTE, GL_BYTE, GL_UNSIGNED_BYTE};
    // The vertex array records the index buffer and the attributes bound from here on, so it comes
    // first; Draw then needs to bind nothing else.
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    GLuint location = 0;
    for (const auto& [components, type, offset] : attributes) {
        // Unit types are normalised, so an unsigned byte of 255 reaches the shader as 1.0.
        const bool unit = type == AttributeType::UnitByte || type == AttributeType::SignedUnitByte;
        glEnableVertexAttribArray(location);
        // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes the offset as a pointer.
        const void* start = reinterpret_cast<const void*>(offset);
        // Locations count up from 0 in the order of the list, which must match the layout
        // locations in the shader.
        glVertexAttribPointer(location++, components, kTypes[static_cast<int>(type)], unit, vertexSize, start);
    }
}

void GpuMesh::SetVertexBytes(std::span<const std::byte> bytes) {
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, bytes.size(), bytes.data(), GL_DYNAMIC_DRAW);
}

void GpuMesh::SetIndices(std::span<const std::uint32_t> indices) {
    // The index buffer binding belongs to the vertex array. Without this line the data would go to
    // the mesh that was bound last.
    glBindVertexArray(vertexArray);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STATIC_DRAW);
    // The buffer no longer holds the quad pattern, so the next SetQuadIndices must build it again.
    indexedQuads = 0;
}

void GpuMesh::SetQuadIndices(int count) {
    // Indices for more quads begin with those for fewer, so a buffer that is large enough is kept.
    if (count <= indexedQuads) return;
    std::vector<std::uint32_t> indices;
    // Builds twice what is asked for, so that a slowly growing count seldom uploads again. A count
    // of 3 makes 6 quads with 36 indices, and the second quad uses 4, 5, 6, 4, 6, 7.
    for (int quad = 0; quad < 2 * count; ++quad) {
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(4 * quad + corner);
    }
    SetIndices(indices);
    // Must follow SetIndices, which sets the count to 0.
    indexedQuads = 2 * count;
}

void GpuMesh::Draw(int firstIndex, int indexCount, int instances) const {
    if (indexCount == 0 || instances == 0) return;
    glBindVertexArray(vertexArray);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes the offset as a pointer.
    const void* start = reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t));
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, start, instances);
    ++DrawStats::Counters().drawCalls;
    // 36 indices drawn in 2 instances count as 24 triangles.
    DrawStats::Counters().triangles += indexCount / 3 * instances;
}

RenderTarget::RenderTarget(GlName framebuffer, int width, int height)
    : framebuffer(std::move(framebuffer)), width(width), height(height) {}

RenderTarget::RenderTarget(int width, int height, TextureFormat format)
    : RenderTarget(BoundFramebuffer(), width, height) {
    // The framebuffer is already bound by the delegated constructor, and making a texture does not
    // change that, so the attachment lands on the right one.
    texture.emplace(width, height, format);
    const GLenum attachment = format == TextureFormat::Depth ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0;
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture->Id(), 0);
    RequireCompleteFramebuffer();
}

RenderTarget RenderTarget::Window(int width, int height) {
    return {GlName(0, nullptr), width, height};
}

RenderTarget RenderTarget::Multisample(int width, int height) {
    // Renderbuffers cannot be sampled as textures, so the picture is meant to be resolved through
    // CopyTo.
    RenderTarget target(BoundFramebuffer(), width, height);
    target.buffers.push_back(Multisampled(GL_COLOR_ATTACHMENT0, GL_RGBA8, width, height));
    target.buffers.push_back(Multisampled(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, width, height));
    RequireCompleteFramebuffer();
    return target;
}

void RenderTarget::Bind() const {
    BindInset(0);
}

void RenderTarget::BindInset(int margin) const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // Leaves a border free on all sides: a width of 100 with a margin of 2 draws 96 pixels from x
    // = 2. Clearing ignores the viewport.
    glViewport(margin, margin, width - 2 * margin, height - 2 * margin);
}

void RenderTarget::Clear(Color color) const {
    Bind();
    // Clearing obeys the scissor and the depth mask, so what earlier drawing left of them must be
    // undone or parts would keep their old content.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    // The colour is multiplied by its alpha, which is the form that the blending in
    // UseOverlayState works with.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void RenderTarget::CopyTo(const RenderTarget& target) const {
    target.Bind();
    // Bind sets both the reading and the drawing side, so only the reading side is turned back to
    // this target. The last Bind puts both on the destination again.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    target.Bind();
}

ImageData RenderTarget::ReadPixels() const {
    ImageData image(width, height);
    Bind();
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // GL delivers the bottom row first, so rows are swapped in pairs to put the top one first.
    // With a height of 5, rows 0 and 1 change places with 4 and 3, and the middle one stays.
    for (int row = 0; row < height / 2; ++row) {
        std::swap_ranges(image.At(0, row), image.At(0, row + 1), image.At(0, height - 1 - row));
    }
    return image;
}

void UseSolidState() {
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    // Fragments at exactly the stored depth still pass, so the same surface can be drawn over
    // itself.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
}

void UseSeeThroughState() {
    UseOverlayState();
    // Must come after UseOverlayState, which turns the depth test off. Depth writes stay off, so
    // solid things hide see-through ones, but these do not hide each other.
    glEnable(GL_DEPTH_TEST);
}

void UseOverlayState() {
    glEnable(GL_BLEND);
    // The source colour is added as it is, so it must already be multiplied by its alpha. A colour
    // with alpha 0 then only brightens what lies behind it.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
}

void FinishDrawing() {
    // Blocks until GL has completed all earlier commands.
    glFinish();
}

}  // namespace muster
