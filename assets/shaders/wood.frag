// Lacquered wood. Towards its outline a piece takes the colour `sheen`, which parts it from a square of its own colour.

VARYING float openness;

void MAIN()
{
    vec3 normal = normalize(VAR_WORLD_NORMAL);
    float grazing = 1.0 - max(dot(normal, VIEW_VECTOR), 0.0);
    BASE_COLOR = vec4(mix(body.rgb, sheen.rgb, 0.8 * grazing * grazing * grazing) * openness, 1.0);
    EMISSIVE_COLOR = BASE_COLOR.rgb * mix(vec3(0.14, 0.1, 0.06), vec3(0.3, 0.29, 0.28), max(normal.y, 0.0));
}

void DIRECTIONAL_LIGHT()
{
    float facing = max(dot(NORMAL, TO_LIGHT_DIR), 0.0);
    float highlight = max(dot(NORMAL, normalize(TO_LIGHT_DIR + VIEW_VECTOR)), 0.0);
    DIFFUSE += LIGHT_COLOR * (BASE_COLOR.rgb * facing + gloss * openness * pow(highlight, 44.0));
}

void SPECULAR_LIGHT()
{
}
