// Lacquered wood under two lights. Towards its outline a piece takes the colour `sheen`, which parts it from a square
// of its own colour. Where UV0.y says so, it is all `sheen`: that is a set's trim, such as gilding. The light is worked
// out for each vertex: without a graphics card, that is far quicker.

VARYING vec4 shade;

const vec3 Warm = vec3(1.1, 1.04, 0.95);
const vec3 Cool = vec3(0.62, 0.75, 1.0);

void MAIN()
{
    vec3 normal = normalize(NORMAL_MATRIX * NORMAL);
    vec3 toEye = normalize(CAMERA_POSITION - (MODEL_MATRIX * vec4(VERTEX, 1.0)).xyz);

    // Little light gets down to where a piece meets the board.
    float openness = UV0.x * mix(0.55, 1.0, min(VERTEX.y / 0.07, 1.0));
    float grazing = 1.0 - max(dot(normal, toEye), 0.0);
    vec3 wood = mix(mix(body.rgb, sheen.rgb, UV0.y), sheen.rgb, 0.8 * grazing * grazing * grazing) * openness;
    vec3 ambient = mix(vec3(0.14, 0.1, 0.06), vec3(0.36, 0.35, 0.33), max(normal.y, 0.0));
    vec3 light = ambient + Warm * max(dot(normal, keyLight), 0.0) + Cool * max(dot(normal, fillLight), 0.0);

    // The square root stands in for the display's gamma. The last part is how squarely the light is mirrored to the eye.
    shade = vec4(sqrt(wood * light), max(dot(normal, normalize(normalize(keyLight) + toEye)), 0.0));
    POSITION = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
}
