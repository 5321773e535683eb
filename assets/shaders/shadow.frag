// A piece's soft shadow: dark around its foot, and fading away from the light. A shadow map would halve the frame rate
// without a graphics card.

VARYING vec2 spot;

const vec2 Foot = vec2(0.3, 0.3);

void MAIN()
{
    vec2 offset = vec2(spot.x, spot.y * 0.6) - Foot;
    float along = clamp(offset.x / 0.55, 0.0, 1.0);
    float fromAxis = length(offset - vec2(along * 0.55, 0.0));
    float width = mix(0.17, 0.05, along);
    float stretched = (1.0 - smoothstep(width - 0.06, width + 0.09, fromAxis)) * mix(0.5, 0.22, along);
    float contact = (1.0 - smoothstep(0.16, 0.28, length(offset))) * 0.5;
    FRAGCOLOR = vec4(0.0, 0.0, 0.0, stretched + contact - stretched * contact);
}
